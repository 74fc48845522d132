// Whatever is at the path the user chose, the analysis file and the four exports treat it
// alike: the main window's "Save Analysis as..." and "GO!" export commands, with the desktop
// program's report device, against every kind of target.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/events.h"
#include "qt/qt_test_app.h"
#include "report/qt/qt_report_device.h"
#include "report/report_fixture.h"
#include "report_tools.h"

namespace wattora {
namespace {

namespace fs = std::filesystem;

struct WriterInfo {
  const char* name;
  ReportKind kind;            // the export's; Preview for the analysis file
  const char* extension;
  std::string_view start;     // how every file it writes begins
  const char* failureKey;     // the message of a save that failed (its text where it has no key)
};

constexpr WriterInfo kWriters[] = {
    {"Analysis", ReportKind::Preview, ".DMC", "[FILE INFO]", "FILE ERROR !"},
    {"Pdf", ReportKind::Pdf, ".pdf", "%PDF-", "IDS_137"},
    {"Rtf", ReportKind::Rtf, ".rtf", "{\\rtf1", "IDS_137"},
    {"Xls", ReportKind::Xls, ".xls", "\xD0\xCF\x11\xE0", "IDS_137"},
    {"Xlsx", ReportKind::Xlsx, ".xlsx", "PK", "IDS_137"},
};

void PrintTo(const WriterInfo& writer, std::ostream* out) { *out << writer.name; }

enum class Target {
  New,
  Private,             // 0600
  ReadOnly,            // 0444, the user's own
  ReadOnlyOfAnother,   // 0444, another user's, which the administrator could write
  LinkToFile,
  LinkToFolder,
  DanglingLink,
  HardLink,
  Fifo,
  MissingFolder,
  FullDisk,
};

struct TargetCase {
  Target target;
  const char* name;
  bool saved;
};

constexpr TargetCase kTargets[] = {
    {Target::New, "new file", true},
    {Target::Private, "0600 file", true},
    {Target::ReadOnly, "0444 file", false},
    {Target::ReadOnlyOfAnother, "0444 file of another user", false},
    {Target::LinkToFile, "symbolic link to a file", true},
    {Target::LinkToFolder, "symbolic link to a folder", false},
    {Target::DanglingLink, "dangling symbolic link", true},
    {Target::HardLink, "hard link", true},
    {Target::Fifo, "FIFO", false},
    {Target::MissingFolder, "missing folder", false},
    {Target::FullDisk, "full disk", false},
};

constexpr uid_t kOtherUser = 65534;
constexpr const char* kOld = "old content";

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, std::string_view content, mode_t mode) {
  std::ofstream(path, std::ios::binary) << content;
  ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

struct stat StatOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// A disk with no room left: a small tmpfs filled up when the system lets us mount one, else
// a file size limit of one kilobyte for the save (the system then fails writes as when full).
class FullDisk {
 public:
  explicit FullDisk(const fs::path& folder) : folder_(folder) {
    fs::create_directories(folder_);
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0755") == 0;
  }
  ~FullDisk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  void Fill() {
    if (!mounted_) return;
    const int fd = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
  }

  template <typename Save>
  void Run(const Save& save) {
    if (mounted_) {
      save();
      return;
    }
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    const struct rlimit small {1024, old.rlim_max};
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    save();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
  }

 private:
  fs::path folder_;
  bool mounted_ = false;
};

struct Saves : testing::ReportWindow {
  QApplication& application = TestApplication();
  QtReportDevice device{nullptr, testing::LabelledFramePainter(state.form.Charts())};

  Saves() {
    state.report.device = &device;
    ToReportStep();
  }

  // The writer's command with `path` chosen in its save dialog; a replace question is answered
  // Yes. The message keys shown.
  std::vector<std::string> Save(const WriterInfo& writer, const fs::path& path) {
    ui.Clear();
    ui.QueueFileChoice(PathToUtf8(path));
    if (writer.kind == ReportKind::Preview) {
      EXPECT_EQ(Dispatch(state, MenuEvent("Save Analysis as...")), "");
    } else {
      ui.QueueExportChoice(ExportChoice{static_cast<int>(writer.kind), false});
      EXPECT_EQ(Dispatch(state, ClickEvent("REPORTEXPORT")), "");
    }
    std::vector<std::string> keys;
    for (const MessageRequest& message : ui.Messages()) {
      // The file error has no key of the message table: its text stands for it.
      const std::string& key = message.key.empty() ? message.text : message.key;
      if (message.buttons != std::vector<Button>{Button::Yes, Button::No}) keys.push_back(key);
    }
    return keys;
  }
};

class EveryWriter : public ::testing::TestWithParam<WriterInfo> {};

TEST_P(EveryWriter, TreatsEachKindOfTargetAlike) {
  const WriterInfo& writer = GetParam();
  Saves s;
  for (const TargetCase& c : kTargets) {
    SCOPED_TRACE(std::string(writer.name) + " to a " + c.name);
    if (c.target == Target::ReadOnlyOfAnother && ::geteuid() != 0) continue;
    QTemporaryDir temporary;
    const fs::path folder = PathFromUtf8(temporary.path().toStdString());
    const std::string name = std::string("target") + writer.extension;
    const std::string real = std::string("real") + writer.extension;
    fs::path path = folder / name;
    fs::path written = path;  // where the new content must land
    std::optional<FullDisk> full;
    switch (c.target) {
      case Target::New: break;
      case Target::Private: WriteFile(path, kOld, 0600); break;
      case Target::ReadOnly: WriteFile(path, kOld, 0444); break;
      case Target::ReadOnlyOfAnother:
        WriteFile(path, kOld, 0444);
        ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherUser), 0);
        break;
      case Target::LinkToFile:
        WriteFile(folder / real, kOld, 0640);
        fs::create_symlink(real, path);
        written = folder / real;
        break;
      case Target::LinkToFolder:
        fs::create_directory(folder / "reports");
        fs::create_symlink("reports", path);
        break;
      case Target::DanglingLink:
        fs::create_symlink(real, path);
        written = folder / real;
        break;
      case Target::HardLink:
        WriteFile(folder / real, kOld, 0644);
        fs::create_hard_link(folder / real, path);
        break;
      case Target::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
      case Target::MissingFolder: path = folder / "missing" / name; break;
      case Target::FullDisk:
        full.emplace(folder / "disk");
        path = folder / "disk" / name;
        WriteFile(path, kOld, 0644);
        full->Fill();
        break;
    }
    // What the folder holds besides the target and the file a link names.
    const fs::path parent = path.parent_path();
    const auto others = [&] {
      std::set<std::string> names = fs::exists(parent) ? Names(parent) : std::set<std::string>{};
      names.erase(name);
      names.erase(real);
      return names;
    };
    const std::set<std::string> before = others();
    struct stat old {};
    if (fs::exists(fs::symlink_status(path))) old = StatOf(path);

    std::vector<std::string> keys;
    if (full) {
      full->Run([&] { keys = s.Save(writer, path); });
    } else {
      keys = s.Save(writer, path);
    }

    if (c.saved) {
      EXPECT_EQ(keys, std::vector<std::string>{});
      EXPECT_EQ(Contents(written).rfind(writer.start, 0), 0u);
    } else {
      EXPECT_EQ(keys, std::vector<std::string>{writer.failureKey});
    }
    // Nothing is left beside the target, and it is still the kind of thing it was.
    EXPECT_EQ(others(), before);
    switch (c.target) {
      case Target::New: break;
      case Target::Private: EXPECT_EQ(StatOf(path).st_mode & 07777, 0600u); break;
      case Target::ReadOnly:
      case Target::ReadOnlyOfAnother:
      case Target::FullDisk:
        EXPECT_TRUE(Contents(path) == kOld) << "the old file was replaced";
        EXPECT_EQ(StatOf(path).st_ino, old.st_ino);
        EXPECT_EQ(StatOf(path).st_mode, old.st_mode);
        break;
      case Target::LinkToFile:
      case Target::DanglingLink:
        EXPECT_TRUE(fs::is_symlink(path));
        if (c.target == Target::LinkToFile) {
          EXPECT_EQ(StatOf(written).st_mode & 07777, 0640u);
        }
        break;
      case Target::LinkToFolder:
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_TRUE(fs::is_empty(folder / "reports"));
        break;
      case Target::HardLink:
        EXPECT_EQ(StatOf(path).st_ino, StatOf(folder / real).st_ino);
        EXPECT_EQ(StatOf(path).st_nlink, 2u);
        EXPECT_EQ(Contents(folder / real).rfind(writer.start, 0), 0u);
        break;
      case Target::Fifo: EXPECT_TRUE(S_ISFIFO(StatOf(path).st_mode)); break;
      case Target::MissingFolder: EXPECT_FALSE(fs::exists(folder / "missing")); break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SaveTargets, EveryWriter, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<WriterInfo>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wattora
