#pragma once
// The one QApplication of a desktop benchmark, on the offscreen platform unless told, with its
// settings and data in a private temporary folder: a benchmark never touches the settings of
// the user who runs it. The main window's start-up questions are switched off.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <cstdlib>

#include "app/qt/desktop_style.h"
#include "options/qt/qt_settings_store.h"

namespace wattora {

inline QApplication& DesktopBenchApplication() {
  static int argc = 1;
  static char name[] = "wattora_desktop_bench";
  static char* argv[] = {name, nullptr};
  static char folder[] = "/tmp/wattora-bench-XXXXXX";
  static QApplication* application = [] {
    if (!mkdtemp(folder)) std::abort();
    std::atexit([] { QDir(QString::fromLocal8Bit(folder)).removeRecursively(); });
    const QByteArray home(folder);
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* app = new QApplication(argc, argv);
    ApplyDesktopStyle(*app);
    QtSettingsStore setup(kSetupSettingsKey);
    setup.Write("PROGRAM", "L8", "0");
    setup.Write("PROGRAM", "L9", "0");
    QtSettingsStore mainWindow(kMainWindowSettingsKey);
    mainWindow.Write("PRG", "MC", "0");
    return app;
  }();
  return *application;
}

}  // namespace wattora
