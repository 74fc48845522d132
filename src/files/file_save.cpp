// Saving a file so that a failure never damages what was there (see SaveFileBytes). Every file
// the program writes is saved here, so that all of them treat what is at the path alike.
#include <algorithm>
#include <atomic>
#include <optional>
#include <random>
#include <system_error>

#include "files/file_io.h"

#if defined(_WIN32)
#include "analysis/windows_api.h"
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace wattora {
namespace {

namespace fs = std::filesystem;

// A name beside the target that no other save uses at the same time; creating it fails
// rather than reuse an existing file.
fs::path TemporarySibling(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  static const unsigned process = std::random_device{}();
  std::string name = ".wattora-save-";
  name += std::to_string(process);
  name += '-';
  name += std::to_string(counter.fetch_add(1));
  name += ".tmp";
  return target.parent_path() / PathFromUtf8(name);
}

#if defined(_WIN32)

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  bool Close() {
    const bool ok = !Valid() || CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return ok;
  }

 private:
  HANDLE handle_;
};

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (WriteFile(file, bytes.data(), chunk, &written, nullptr) == 0 || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

bool ReadAll(HANDLE file, std::string& bytes) {
  char buffer[65536];
  for (;;) {
    DWORD count = 0;
    if (ReadFile(file, buffer, sizeof buffer, &count, nullptr) == 0) return false;
    if (count == 0) return true;
    bytes.append(buffer, count);
  }
}

// The content of an open file replaced by `bytes`, flushed to the disk.
bool OverwriteInPlace(HANDLE file, std::string_view bytes) {
  LARGE_INTEGER start{};
  return SetFilePointerEx(file, start, nullptr, FILE_BEGIN) != 0 && WriteAll(file, bytes) &&
         SetEndOfFile(file) != 0 && FlushFileBuffers(file) != 0;
}

bool WriteNewFile(const fs::path& temporary, std::string_view bytes) {
  Handle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return false;
  const bool ok = WriteAll(file.Get(), bytes) && FlushFileBuffers(file.Get()) != 0;
  return file.Close() && ok;
}

// A file with several names (hard links) takes the new content in place, so that all its
// names see it, now that a complete copy is safe beside it. Nothing done when the file has
// one name or none; `ok` then stays untouched.
bool SavedInPlace(const fs::path& target, std::string_view bytes, bool& ok) {
  Handle file(CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  BY_HANDLE_FILE_INFORMATION information{};
  if (!file.Valid() || GetFileInformationByHandle(file.Get(), &information) == 0 ||
      information.nNumberOfLinks <= 1) {
    return false;
  }
  std::string old;
  const bool oldKnown = ReadAll(file.Get(), old);
  ok = OverwriteInPlace(file.Get(), bytes);
  // A write that failed halfway puts the old content back, as far as the disk allows.
  if (!ok && oldKnown) OverwriteInPlace(file.Get(), old);
  ok = file.Close() && ok;
  return true;
}

}  // namespace

bool SaveFileBytes(const fs::path& path, std::string_view bytes) {
  // A path where nothing is yet is no link: the error that says so is no reason to stop.
  std::error_code error;
  fs::path target = path;
  if (fs::is_symlink(fs::symlink_status(path, error))) {
    target = fs::weakly_canonical(path, error);
    if (error) return false;
  }
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) {
    return false;
  }
  const fs::path temporary = TemporarySibling(target);
  if (!WriteNewFile(temporary, bytes)) {
    fs::remove(temporary, error);
    return false;
  }
  bool ok = true;
  if (SavedInPlace(target, bytes, ok)) {
    fs::remove(temporary, error);
    return ok;
  }
  if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
    fs::remove(temporary, error);
    return false;
  }
  return true;
}

#else

// Symbolic links may be chained; as many as the system itself follows.
constexpr int kMaxLinkHops = 40;

// Follows symbolic links from `path` to the file they finally name. Its status, or nullopt
// when nothing is there yet (a new file, or the end of a dangling link). False when the
// links cannot be followed.
bool FollowLinks(fs::path& path, std::optional<struct stat>& status) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno != ENOENT) return false;
      status.reset();
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      status = st;
      return true;
    }
    std::error_code error;
    const fs::path next = fs::read_symlink(path, error);
    if (error) return false;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return false;
}

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  void Reset(int fd) {
    Close();
    fd_ = fd;
  }
  bool Close() {
    const bool ok = fd_ < 0 || ::close(fd_) == 0;
    fd_ = -1;
    return ok;
  }

 private:
  int fd_;
};

bool WriteAllAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
    offset += written;
  }
  return true;
}

bool ReadAll(int fd, std::string& bytes) {
  char buffer[65536];
  off_t offset = 0;
  for (;;) {
    const ssize_t count = ::pread(fd, buffer, sizeof buffer, offset);
    if (count == 0) return true;
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(count));
    offset += count;
  }
}

// The content of an open file replaced by `bytes`, flushed to the disk.
bool OverwriteInPlace(int fd, std::string_view bytes) {
  return WriteAllAt(fd, bytes, 0) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
         ::fsync(fd) == 0;
}

// Makes a rename durable; a failure here loses nothing that was not already safe.
void SyncFolder(const fs::path& folder) {
  const Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0) ::fsync(fd.Get());
}

// An existing target, opened for writing so that what the system would refuse is refused
// here, before anything is written.
struct ExistingTarget {
  Descriptor fd;
  bool readable = false;
  struct stat status {};
};

bool OpenExistingTarget(const fs::path& target, const struct stat& seen, ExistingTarget& out) {
  // A FIFO, a device or a folder is no file to save into.
  if (!S_ISREG(seen.st_mode)) return false;
  // Read-only for everybody: even a user whom the system lets write (the administrator)
  // does not replace it.
  if ((seen.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  out.fd.Reset(::open(target.c_str(), O_RDWR | kFlags));
  out.readable = out.fd.Get() >= 0;
  if (!out.readable && errno == EACCES) out.fd.Reset(::open(target.c_str(), O_WRONLY | kFlags));
  if (out.fd.Get() < 0 || ::fstat(out.fd.Get(), &out.status) != 0) return false;
  // Still the file that was looked at.
  return S_ISREG(out.status.st_mode) && out.status.st_dev == seen.st_dev && out.status.st_ino == seen.st_ino;
}

// Writes the new content beside the target and flushes it. It takes over the permissions and
// owner of `old` when there is one; `ownerKept` says whether the owner could be.
bool WriteSibling(const fs::path& temporary, std::string_view bytes, const struct stat* old, bool& ownerKept) {
  Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (fd.Get() < 0) return false;
  ownerKept = true;
  if (old != nullptr) {
    if (::fchown(fd.Get(), old->st_uid, old->st_gid) != 0) ownerKept = false;
    // After fchown, which may clear the set-id bits.
    if (::fchmod(fd.Get(), old->st_mode & 07777) != 0) return false;
  }
  if (!WriteAllAt(fd.Get(), bytes, 0) || ::fsync(fd.Get()) != 0) return false;
  return fd.Close();
}

}  // namespace

bool SaveFileBytes(const fs::path& path, std::string_view bytes) {
  fs::path target = path;
  std::optional<struct stat> seen;
  if (!FollowLinks(target, seen)) return false;

  ExistingTarget existing;
  if (seen && !OpenExistingTarget(target, *seen, existing)) return false;

  const fs::path temporary = TemporarySibling(target);
  std::error_code ignored;
  bool ownerKept = true;
  if (!WriteSibling(temporary, bytes, seen ? &existing.status : nullptr, ownerKept)) {
    fs::remove(temporary, ignored);
    return false;
  }

  // Renaming would give the other names of a hard-linked file the old content, and a file of
  // another owner to the saving user: such a file takes the new content in place, now that
  // a complete copy is safe beside it.
  if (seen && (existing.status.st_nlink > 1 || !ownerKept)) {
    std::string old;
    const bool oldKnown = existing.readable && ReadAll(existing.fd.Get(), old);
    bool ok = OverwriteInPlace(existing.fd.Get(), bytes);
    // A write that failed halfway puts the old content back, as far as the disk allows.
    if (!ok && oldKnown) OverwriteInPlace(existing.fd.Get(), old);
    ok = existing.fd.Close() && ok;
    fs::remove(temporary, ignored);
    return ok;
  }

  existing.fd.Close();
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    fs::remove(temporary, ignored);
    return false;
  }
  SyncFolder(target.parent_path());
  return true;
}

#endif

}  // namespace wattora
