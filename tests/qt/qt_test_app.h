#pragma once
// One QApplication for the whole Qt test program, deleted when the tests end. Its settings
// and data live in a private temporary folder (XDG_CONFIG_HOME, XDG_DATA_HOME and HOME point
// there before any QSettings exists), so that tests never read or write the settings or the
// recovery files of the user who runs them.

#include <gtest/gtest.h>

#include <QApplication>

#include <QByteArray>
#include <QDir>
#include <QString>
#include <cstdlib>
#include <memory>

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
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    return QString::fromUtf8(path);
  }();
  return home;
}

class QtTestEnvironment : public ::testing::Environment {
 public:
  static QApplication& Application() {
    static int argc = 1;
    static char name[] = "wattora_qt_tests";
    static char* argv[] = {name, nullptr};
    if (!application_) {
      TestHome();
      application_ = std::make_unique<QApplication>(argc, argv);
    }
    return *application_;
  }
  void TearDown() override { application_.reset(); }

 private:
  static inline std::unique_ptr<QApplication> application_;
};

inline const bool kQtTestEnvironmentAdded =
    (::testing::AddGlobalTestEnvironment(new QtTestEnvironment), true);

inline QApplication& TestApplication() { return QtTestEnvironment::Application(); }

}  // namespace wattora
