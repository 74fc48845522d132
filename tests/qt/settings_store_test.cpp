// The settings file as the program keeps it: values read back as written, and a value written
// again unchanged leaves the file alone (no rewrite and flush at every start).
#include "options/qt/qt_settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>

namespace wattora {
namespace {

ino_t InodeOf(const QString& path) {
  struct stat info {};
  return ::stat(path.toLocal8Bit().constData(), &info) == 0 ? info.st_ino : 0;
}

TEST(QtSettingsStore, RewritesTheFileOnlyWhenAValueChanges) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("ZEPHRA.conf"));
  QtSettingsStore store(file, "SOFTWARE\\NORVANE\\ZEPHRA\\SETUP");
  store.Write("PROGRAM", "PROGRAMVERSION", "V1.21");
  const ino_t written = InodeOf(file);
  ASSERT_NE(written, 0u);

  store.Write("PROGRAM", "PROGRAMVERSION", "V1.21");
  EXPECT_EQ(InodeOf(file), written) << "the same value again rewrote the file";

  // A new value, and an empty one where there was none, are written (each a new file).
  store.Write("PROGRAM", "PROGRAMVERSION", "V1.22");
  const ino_t changed = InodeOf(file);
  EXPECT_NE(changed, written);
  store.Write("FHIS", "H1", "");
  EXPECT_NE(InodeOf(file), changed);
  EXPECT_EQ(store.Read("FHIS", "H1"), std::optional<std::string>(""));
  EXPECT_EQ(QtSettingsStore(file, "SOFTWARE\\NORVANE\\ZEPHRA\\SETUP").Read("PROGRAM", "PROGRAMVERSION"),
            std::optional<std::string>("V1.22"));
}

}  // namespace
}  // namespace wattora
