#pragma once
// The one QApplication of a Qt test program, styled as the desktop program is. Tests that
// need widgets call TestApplication() first.

#include <QApplication>

#include "app/qt/desktop_style.h"

namespace wattora {

inline QApplication& TestApplication() {
  if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    ApplyDesktopStyle(*existing);  // another suite may have made it plain
    return *existing;
  }
  static int argc = 1;
  static char name[] = "wattora_qt_tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: widgets of static test fixtures may outlive any scope.
  auto* application = new QApplication(argc, argv);
  ApplyDesktopStyle(*application);
  return *application;
}

}  // namespace wattora
