/*
 * Tests SaveFileBytes and ReadFileBytes on real files in a temporary folder. A save must either
 * replace the file's content or fail with the old content kept, and either way leave no other
 * entry in the folder, which EntryCount checks. The POSIX cases check that a save keeps
 * permissions, owner, hard links and symbolic links, and refuses read-only files and anything that
 * is not a regular file. Reads must refuse non-regular files and files above a byte limit before
 * reading, clear the output and give the reason as text.
 */
#include "files/file_io.h"

#include <gtest/gtest.h>

#include "file_test_support.h"

#if defined(__unix__)
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace wattora {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Counts the direct entries of a folder; an extra entry after a save means something was left
// beside the target.
std::size_t EntryCount(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

TEST(SaveFileBytes, WritesNewAndReplacesOldFilesLeavingNothingBeside) {
  TempFolder folder;
  const std::string path = folder / "a \xC3\xA4.DMC";
  // The name holds a multi-byte UTF-8 character and the content a NUL, and both must pass through
  // whole. The second, shorter save must leave none of the old bytes.
  ASSERT_TRUE(SaveFileBytes(PathFromUtf8(path), std::string("one\0two", 7)));
  EXPECT_EQ(ReadBytes(path), std::string("one\0two", 7));
  ASSERT_TRUE(SaveFileBytes(PathFromUtf8(path), "three"));
  EXPECT_EQ(ReadBytes(path), "three");
  EXPECT_EQ(EntryCount(folder.Path()), 1u);
}

TEST(SaveFileBytes, FailureLeavesTheOldFileAndNoTemporaryFile) {
  TempFolder folder;
  // The folder does not exist, so there is nowhere to write.
  EXPECT_FALSE(SaveFileBytes(PathFromUtf8(folder / "missing/x.DMC"), "data"));
  // A folder in the way: the new file is written but cannot take its place.
  std::filesystem::create_directory(PathFromUtf8(folder / "taken.DMC"));
  WriteBytes(folder / "taken.DMC/inside", "keep");
  EXPECT_FALSE(SaveFileBytes(PathFromUtf8(folder / "taken.DMC"), "data"));
  EXPECT_EQ(ReadBytes(folder / "taken.DMC/inside"), "keep");
  // Only the directory remains, so no temporary file was left after the failed save.
  EXPECT_EQ(EntryCount(folder.Path()), 1u);
}

#if defined(__unix__)
// The disk "fills up" after 100 bytes: the write fails halfway and the old file survives.
TEST(SaveFileBytes, WriteFailingHalfwayKeepsTheOldFile) {
  TempFolder folder;
  const std::string path = folder / "old.DMC";
  WriteBytes(path, "the previous analysis");
  // The file size limit is set to 100 bytes and SIGXFSZ is ignored, so writing past the limit
  // fails with an error instead of ending the process. Both are restored right after the call,
  // before any check.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = SaveFileBytes(PathFromUtf8(path), std::string(5000, 'x'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes(path), "the previous analysis");
  EXPECT_EQ(EntryCount(folder.Path()), 1u);
}

TEST(SaveFileBytes, KeepsThePermissionsOfTheOldFile) {
  TempFolder folder;
  const std::string path = folder / "shared.DMC";
  WriteBytes(path, "x");
  namespace fs = std::filesystem;
  fs::permissions(PathFromUtf8(path), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                  fs::perm_options::replace);
  // The 0640 mode set before the save must still be the mode after it.
  ASSERT_TRUE(SaveFileBytes(PathFromUtf8(path), "y"));
  EXPECT_EQ(fs::status(PathFromUtf8(path)).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

namespace fs = std::filesystem;

// Uses lstat when followLinks is false, to see a link itself. A failed call is reported and
// returns a zeroed stat.
struct stat StatOf(const std::string& path, bool followLinks = true) {
  struct stat st {};
  EXPECT_EQ(followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st), 0) << path;
  return st;
}

// Ends the test program when a call blocks (on a FIFO) instead of hanging the test run.
class BlockingGuard {
 public:
  // SIGALRM's default action ends the process after 20 seconds, unless the destructor cancels the
  // alarm first.
  BlockingGuard() { ::alarm(20); }
  ~BlockingGuard() { ::alarm(0); }
};

// Five targets a save must not write: a read-only file, a FIFO, a directory, a link to a device
// and a link to the read-only file. Opening a FIFO for writing blocks without a reader, which the
// guard turns into an ended run.
TEST(SaveFileBytes, ReadOnlyFilesAndWhatIsNoFileAreLeftAlone) {
  TempFolder folder;
  const std::string mine = folder / "mine.DMC";
  WriteBytes(mine, "my analysis");
  fs::permissions(PathFromUtf8(mine), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                  fs::perm_options::replace);
  const std::string fifo = folder / "fifo.DMC";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string dir = folder / "dir.DMC";
  fs::create_directory(PathFromUtf8(dir));
  const std::string toDevice = folder / "null.DMC";
  fs::create_symlink("/dev/null", PathFromUtf8(toDevice));
  const std::string toReadOnly = folder / "link.DMC";
  fs::create_symlink("mine.DMC", PathFromUtf8(toReadOnly));

  const BlockingGuard guard;
  for (const std::string& path : {mine, fifo, dir, toDevice, toReadOnly}) {
    EXPECT_FALSE(SaveFileBytes(PathFromUtf8(path), "new")) << path;
  }
  EXPECT_EQ(ReadBytes(mine), "my analysis");
  EXPECT_EQ(StatOf(mine).st_mode & 07777, 0444u);
  EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));
  EXPECT_TRUE(S_ISLNK(StatOf(toDevice, false).st_mode));
  EXPECT_TRUE(S_ISLNK(StatOf(toReadOnly, false).st_mode));
  EXPECT_EQ(EntryCount(folder.Path()), 5u);  // nothing left beside
}

TEST(SaveFileBytes, SymbolicLinksAreFollowedToTheFileTheyName) {
  TempFolder folder;
  fs::create_directory(PathFromUtf8(folder / "sub"));
  const std::string file = folder / "sub/real.DMC";
  WriteBytes(file, "old content, longer than the new");
  // A chain of a relative and an absolute link.
  fs::create_symlink("sub/real.DMC", PathFromUtf8(folder / "first.DMC"));
  fs::create_symlink(PathFromUtf8(folder / "first.DMC"), PathFromUtf8(folder / "second.DMC"));
  // The save writes the file at the end of the two-link chain and leaves both links as links.
  ASSERT_TRUE(SaveFileBytes(PathFromUtf8(folder / "second.DMC"), "new"));
  EXPECT_EQ(ReadBytes(file), "new");
  EXPECT_TRUE(S_ISLNK(StatOf(folder / "first.DMC", false).st_mode));
  EXPECT_TRUE(S_ISLNK(StatOf(folder / "second.DMC", false).st_mode));

  // A dangling link creates the file it names; one into a missing folder saves nothing.
  fs::create_symlink("sub/created.DMC", PathFromUtf8(folder / "dangling.DMC"));
  ASSERT_TRUE(SaveFileBytes(PathFromUtf8(folder / "dangling.DMC"), "created"));
  EXPECT_EQ(ReadBytes(folder / "sub/created.DMC"), "created");
  EXPECT_TRUE(S_ISLNK(StatOf(folder / "dangling.DMC", false).st_mode));
  fs::create_symlink("nowhere/x.DMC", PathFromUtf8(folder / "nowhere.DMC"));
  EXPECT_FALSE(SaveFileBytes(PathFromUtf8(folder / "nowhere.DMC"), "x"));

  // Links in a circle lead to no file.
  fs::create_symlink("loop2.DMC", PathFromUtf8(folder / "loop1.DMC"));
  fs::create_symlink("loop1.DMC", PathFromUtf8(folder / "loop2.DMC"));
  EXPECT_FALSE(SaveFileBytes(PathFromUtf8(folder / "loop1.DMC"), "x"));
  // Seven entries: the two chain links, the dangling link, the link into a missing folder, the two
  // loop links and sub. Sub holds the real file and the one the dangling link created.
  EXPECT_EQ(EntryCount(folder.Path()), 7u);
  EXPECT_EQ(EntryCount(folder.Path() / "sub"), 2u);
}

TEST(SaveFileBytes, HardLinkedNamesKeepSharingOneFile) {
  TempFolder folder;
  const std::string one = folder / "one.DMC";
  const std::string two = folder / "two.DMC";
  WriteBytes(one, "the old analysis, longer than the new one");
  fs::permissions(PathFromUtf8(one), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                  fs::perm_options::replace);
  fs::create_hard_link(PathFromUtf8(one), PathFromUtf8(two));
  const ino_t inode = StatOf(one).st_ino;
  // The save goes through the second name and must keep the same inode, so the file is written in
  // place. Both names then read 'new', the link count stays 2 and the 0640 mode is kept.
  ASSERT_TRUE(SaveFileBytes(PathFromUtf8(two), "new"));
  EXPECT_EQ(ReadBytes(one), "new");
  EXPECT_EQ(ReadBytes(two), "new");
  EXPECT_EQ(StatOf(two).st_ino, inode);
  EXPECT_EQ(StatOf(one).st_nlink, 2u);
  EXPECT_EQ(StatOf(one).st_mode & 07777, 0640u);
  EXPECT_EQ(EntryCount(folder.Path()), 2u);
}

TEST(SaveFileBytes, AnotherUsersFileKeepsItsOwner) {
  // Runs only as root. kNobody becomes the file's owner and group, and the save must keep both.
  if (::geteuid() != 0) GTEST_SKIP() << "needs to run as the administrator to give a file away";
  TempFolder folder;
  const std::string path = folder / "theirs.DMC";
  WriteBytes(path, "theirs");
  constexpr uid_t kNobody = 65534;
  ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
  ASSERT_TRUE(SaveFileBytes(PathFromUtf8(path), "updated"));
  EXPECT_EQ(ReadBytes(path), "updated");
  EXPECT_EQ(StatOf(path).st_uid, kNobody);
  EXPECT_EQ(StatOf(path).st_gid, kNobody);

  // Made read-only by its owner, it stays as it is, although the system would let the
  // administrator write it and the folder is the saving user's.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_FALSE(SaveFileBytes(PathFromUtf8(path), "again"));
  EXPECT_EQ(ReadBytes(path), "updated");
  EXPECT_EQ(StatOf(path).st_uid, kNobody);
}

// Another user saves into a folder that everybody may write to: a file of the administrator's
// that this user may not write stays as it is (a rename would have replaced it), and one that
// this user may write is written in place and keeps its owner.
TEST(SaveFileBytes, ASaveByAnotherUserRespectsTheOwnersFiles) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs to run as the administrator to act as another user";
  TempFolder folder;
  // As root, the parent opens the folder to everyone and creates three files with different modes.
  // The child becomes kNobody, calling setgid before setuid because after setuid it may no longer
  // change its group.
  fs::permissions(folder.Path(), fs::perms::all, fs::perm_options::replace);
  const std::string notMine = folder / "not-mine.DMC";
  const std::string shared = folder / "shared.DMC";
  const std::string readOnly = folder / "read-only.DMC";
  WriteBytes(notMine, "owner's");
  WriteBytes(shared, "owner's, longer than the new content");
  WriteBytes(readOnly, "owner's");
  ASSERT_EQ(::chmod(notMine.c_str(), 0644), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(100);
    // Each wrong result sets one bit of the exit code: 1 if the file the child may not write was
    // saved, 2 if the shared file was not, 4 if the read-only one was. Exit code 100 means
    // dropping privileges failed.
    int result = 0;
    if (SaveFileBytes(PathFromUtf8(notMine), "theirs")) result |= 1;
    if (!SaveFileBytes(PathFromUtf8(shared), "theirs")) result |= 2;
    if (SaveFileBytes(PathFromUtf8(readOnly), "theirs")) result |= 4;
    ::_exit(result);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes(notMine), "owner's");
  EXPECT_EQ(ReadBytes(readOnly), "owner's");
  EXPECT_EQ(ReadBytes(shared), "theirs");
  // The shared file keeps root as owner and mode 0666, and no other entry is left in the folder.
  EXPECT_EQ(StatOf(shared).st_uid, 0u);
  EXPECT_EQ(StatOf(shared).st_mode & 07777, 0666u);
  EXPECT_EQ(EntryCount(folder.Path()), 3u);
}

TEST(ReadFileBytes, RefusesWhatIsNoRegularFileBeforeReadingAndSaysWhy) {
  TempFolder folder;
  const std::string fifo = folder / "fifo.DMC";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  WriteBytes(folder / "big", std::string(100, 'b'));
  struct Case {
    std::string path;
    std::string problem;
  };
  // The limit is 99 bytes and a problem text is asked for. Each case must fail, give the expected
  // text and replace 'stale' with an empty string. Reading the FIFO would block and reading
  // /dev/zero would never end, so both must be refused before reading, and the 100-byte file
  // exceeds the limit.
  const Case cases[] = {
      {fifo, "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {PathToUtf8(folder.Path()), "not a regular file"},
      {folder / "none", "No such file or directory"},
      {folder / "big/inside", "Not a directory"},
      {folder / "big", "larger than 99 bytes"},
  };
  const BlockingGuard guard;
  for (const Case& c : cases) {
    std::string bytes = "stale", problem;
    EXPECT_FALSE(ReadFileBytes(PathFromUtf8(c.path), bytes, 99, &problem)) << c.path;
    EXPECT_EQ(problem, c.problem) << c.path;
    EXPECT_EQ(bytes, "") << c.path;
  }
  // RegularFileProblem gives the same texts, and an empty string for a regular file.
  EXPECT_EQ(RegularFileProblem(fifo), "not a regular file");
  EXPECT_EQ(RegularFileProblem(folder / "none"), "No such file or directory");
  EXPECT_EQ(RegularFileProblem(folder / "big"), "");
}
#endif

// The limit is inclusive: 100 bytes are read with limit 100 and refused with 99. The problem
// argument may be left out.
TEST(ReadFileBytes, ReadsWholeFilesUpToTheLimit) {
  TempFolder folder;
  std::string bytes;
  EXPECT_FALSE(ReadFileBytes(PathFromUtf8(folder / "none"), bytes, 100));
  EXPECT_FALSE(ReadFileBytes(folder.Path(), bytes, 100));
  WriteBytes(folder / "f", std::string(100, 'z'));
  ASSERT_TRUE(ReadFileBytes(PathFromUtf8(folder / "f"), bytes, 100));
  EXPECT_EQ(bytes, std::string(100, 'z'));
  EXPECT_FALSE(ReadFileBytes(PathFromUtf8(folder / "f"), bytes, 99));
  EXPECT_TRUE(RegularFileExists(folder / "f"));
  EXPECT_FALSE(RegularFileExists(PathToUtf8(folder.Path())));
  // An empty path does not count as a regular file.
  EXPECT_FALSE(RegularFileExists(""));
}

}  // namespace
}  // namespace wattora
