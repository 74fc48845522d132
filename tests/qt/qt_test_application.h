#pragma once
// The one QApplication of a Qt test program, styled as the desktop program is. Tests that
// need widgets call TestApplication() first.

#include <QApplication>

#include "app/qt/desktop_style.h"
#include "qt/qt_test_app.h"

namespace wattora {

inline QApplication& StyledTestApplication() {
  QApplication& application = QtTestEnvironment::Application();
  ApplyDesktopStyle(application);  // another suite may have made it plain
  return application;
}

}  // namespace wattora
