#pragma once
// One QApplication for the whole Qt test program. Its settings live in a private temporary
// folder (XDG_CONFIG_HOME and HOME point there before any QSettings exists), so that tests
// never read or write the settings of the user who runs them.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QString>
#include <cstdlib>
#include <string>

namespace wattora {

inline const QString& TestHome() {
  // A plain buffer: it outlives the exit handler that removes the folder.
  static char folder[] = "/tmp/wattora-qt-tests-XXXXXX";
  static const QString home = [] {
    if (!mkdtemp(folder)) std::abort();
    std::atexit([] { QDir(QString::fromLocal8Bit(folder)).removeRecursively(); });
    const QByteArray path(folder);
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    return QString::fromUtf8(path);
  }();
  return home;
}

inline QApplication& TestApplication() {
  TestHome();
  static int argc = 1;
  static char name[] = "wattora_qt_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  return *application;
}

}  // namespace wattora
