// The settings file as the program keeps it: values read back as written, and a value written
// again unchanged leaves the file alone (no rewrite and flush at every start).
#include "options/qt/qt_settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

#include "options/settings_store.h"
#include "qt/qt_test_app.h"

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


// The settings files of the temporary home, where the desktop program keeps them.
QString ConfigFolder() { return TestHome() + "/.config/NORVANE"; }
QString ConfigFile(const char* name) { return ConfigFolder() + "/" + name + ".conf"; }

void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void RemoveConfigFolder() {
  QFile::remove(ConfigFolder());  // when a test made it a file
  QDir(ConfigFolder()).removeRecursively();
}

// A list nested `depth` deep in Qt's serialized-variant syntax, as QSettings writes it into an
// INI file: type 9 (a list) and a count of one at every level, the escapes for the zero bytes.
QByteArray NestedVariant(int depth) {
  QByteArray level = "\\0\\0\\0\\t\\0\\0\\0\\x1";
  QByteArray text = "@Variant(";
  text.reserve(depth * level.size() + 40);
  for (int i = 0; i < depth; ++i) text += level;
  text += "\\0\\0\\0\\t\\0\\0\\0\\0)";
  return text;
}

// A value the program cannot have written makes QSettings decode it at the next write; deep
// enough, that ends the program. Wherever it hides in the INI syntax, the file is set aside
// and a new one keeps the values that can be read.
TEST(QtSettingsStore, AValueItCannotHaveWrittenIsSetAsideAndTheOthersKept) {
  TestApplication();
  const QByteArray crafted = NestedVariant(50000);
  struct Case {
    const char* file;
    const char* key;
    const char* name;
    QByteArray line;
  } cases[] = {
      {"KRAWT", "SOFTWARE\\NORVANE\\KRAWT\\SETUP", "plain", "PROGRAM\\CCT=" + crafted},
      {"ZEPHRA", "SOFTWARE\\NORVANE\\ZEPHRA\\SETUP", "plain", "FHIS\\H1=" + crafted},
      {"KRAWT", "SOFTWARE\\NORVANE\\KRAWT\\SETUP", "quoted", "PROGRAM\\CCT=  \"" + crafted + "\""},
      {"KRAWT", "SOFTWARE\\NORVANE\\KRAWT\\SETUP", "hex escape", "PROGRAM\\CCT=\\x40" + crafted.mid(1)},
      {"KRAWT", "SOFTWARE\\NORVANE\\KRAWT\\SETUP", "octal escape", "PROGRAM\\CCT=\\100" + crafted.mid(1)},
      {"KRAWT", "SOFTWARE\\NORVANE\\KRAWT\\SETUP", "skipped escape", "PROGRAM\\CCT=\\z" + crafted},
      {"KRAWT", "SOFTWARE\\NORVANE\\KRAWT\\SETUP", "continued line", "PROGRAM\\CCT=\\\n" + crafted},
      {"KRAWT", "SOFTWARE\\NORVANE\\KRAWT\\SETUP", "list item", "PROGRAM\\CCT=x, " + crafted},
      {"KRAWT", "SOFTWARE\\NORVANE\\KRAWT\\SETUP", "unknown key", "OTHER\\Z=" + crafted},
      {"KRAWT", "SOFTWARE\\NORVANE\\KRAWT\\SETUP", "date", "PROGRAM\\CCT=@DateTime(\\0)"},
      {"KRAWT", "SOFTWARE\\NORVANE\\KRAWT\\SETUP", "rectangle", "PROGRAM\\CCT=@Rect(1 2 3 4)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.name);
    RemoveConfigFolder();
    const QString file = ConfigFile(c.file);
    const QByteArray damaged = "[SETUP]\nPROGRAM\\FPU=2\nUSER\\PREP=J. Doe\\r\\n\nTEXT\\AT=@@home\n" + c.line + "\n";
    WriteFile(file, damaged);
    {
      QtSettingsStore store(c.key);
      EXPECT_EQ(store.Read("PROGRAM", "FPU"), std::optional<std::string>("2"));
      EXPECT_EQ(store.Read("USER", "PREP"), std::optional<std::string>("J. Doe\r\n"));
      EXPECT_EQ(store.Read("TEXT", "AT"), std::optional<std::string>("@home"));
      EXPECT_EQ(store.Read("PROGRAM", "CCT"), std::nullopt);
      EXPECT_EQ(store.TakeSetAsideCopy(), (file + ".damaged").toStdString());
      EXPECT_EQ(store.TakeSetAsideCopy(), "");  // told once
      EXPECT_EQ(FileBytes(file + ".damaged"), damaged);
      // Writing lets QSettings read the new file: it holds nothing it could choke on.
      store.Write("PROGRAM", "NTU", "1");
      EXPECT_FALSE(store.TakeWriteFailure());
    }
    QtSettingsStore next(c.key);
    EXPECT_EQ(next.TakeSetAsideCopy(), "");
    EXPECT_EQ(next.Read("PROGRAM", "FPU"), std::optional<std::string>("2"));
    EXPECT_EQ(next.Read("PROGRAM", "NTU"), std::optional<std::string>("1"));
    EXPECT_EQ(next.Read("TEXT", "AT"), std::optional<std::string>("@home"));
  }
  // A second damaged file is kept beside the first.
  WriteFile(ConfigFile("KRAWT"), "[SETUP]\nPROGRAM\\CCT=@Invalid()\n");
  QtSettingsStore again("SOFTWARE\\NORVANE\\KRAWT\\SETUP");
  EXPECT_EQ(again.TakeSetAsideCopy(), (ConfigFile("KRAWT") + ".damaged-2").toStdString());
  RemoveConfigFolder();
}

// Texts the program writes come back exactly, whatever characters they hold.
TEST(QtSettingsStore, TextsComeBackAsWritten) {
  TestApplication();
  RemoveConfigFolder();
  // A malformed line does not keep the file from being written; it is gone afterwards.
  WriteFile(ConfigFile("KRAWT"), "[SETUP]\nno value here\n");
  const std::string texts[] = {"", "@", "@@x", "a, b", "\"quoted\"", "  spaces  ", "tab\there", "back\\slash",
                               "semi;colon=", "line\r\nbreak\r\n", "\x01\x1f" "7", "\xC3\xBC\xE2\x82\xAC", "%41\\x40"};
  {
    QtSettingsStore store("SOFTWARE\\NORVANE\\KRAWT\\SETUP");
    for (std::size_t i = 0; i < std::size(texts); ++i) store.Write("USER", "T" + std::to_string(i), texts[i]);
    EXPECT_FALSE(store.TakeWriteFailure());
  }
  QtSettingsStore store("SOFTWARE\\NORVANE\\KRAWT\\SETUP");
  EXPECT_EQ(store.TakeSetAsideCopy(), "");
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_EQ(store.Read("USER", "T" + std::to_string(i)), std::optional<std::string>(texts[i])) << i;
  }
  RemoveConfigFolder();
}

// A store that cannot be written says so, and what was written stays in effect for the session.
TEST(QtSettingsStore, AFailedWriteIsReportedAndTheValueKeptForTheSession) {
  TestApplication();
  struct Case {
    const char* name;
    std::function<void()> spoil;
  } cases[] = {
      {"the file is a folder", [] { QDir().mkpath(ConfigFile("KRAWT")); }},
      {"the settings folder is a file", [] { WriteFile(ConfigFolder(), "x"); }},
      {"the settings folder is read-only",
       [] {
         QDir().mkpath(ConfigFolder());
         QFile::setPermissions(ConfigFolder(), QFile::ReadOwner | QFile::ExeOwner);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The superuser writes into a read-only folder all the same.
    if (geteuid() == 0 && std::string_view(c.name).find("read-only") != std::string_view::npos) continue;
    RemoveConfigFolder();
    c.spoil();
    QtSettingsStore store("SOFTWARE\\NORVANE\\KRAWT\\SETUP");
    store.Write("PROGRAM", "LANGUAGE", "1");
    EXPECT_TRUE(store.TakeWriteFailure());
    EXPECT_FALSE(store.TakeWriteFailure());  // taken
    EXPECT_EQ(store.Read("PROGRAM", "LANGUAGE"), std::optional<std::string>("1"));
    EXPECT_EQ(store.Location(), ConfigFile("KRAWT").toStdString());
    // Writing it again tries again; another value too.
    store.Write("PROGRAM", "LANGUAGE", "1");
    EXPECT_TRUE(store.TakeWriteFailure());
    QFile::setPermissions(ConfigFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    RemoveConfigFolder();
    // Once the folder can be written again, every value not yet kept goes in with the next write.
    store.Write("PROGRAM", "NTU", "2");
    EXPECT_FALSE(store.TakeWriteFailure());
    QtSettingsStore next("SOFTWARE\\NORVANE\\KRAWT\\SETUP");
    EXPECT_EQ(next.Read("PROGRAM", "LANGUAGE"), std::optional<std::string>("1"));
    EXPECT_EQ(next.Read("PROGRAM", "NTU"), std::optional<std::string>("2"));
  }
  RemoveConfigFolder();
}

}  // namespace
}  // namespace wattora
