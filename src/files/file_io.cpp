/*
 * Converts paths between UTF-8 text and std::filesystem::path, tells whether a path names a
 * regular file, and reads a whole file into a string under a size cap. RegularFileProblem gives
 * the reason in words, RegularFileExists reduces it to a yes or no, and the Windows ReadFileBytes
 * asks it before opening. The POSIX ReadFileBytes checks the path with stat, opens it, checks it
 * again with fstat, and holds the descriptor in Descriptor so that every return closes it.
 */
#include "files/file_io.h"

#include <fstream>
#include <system_error>

#if !defined(_WIN32)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace wattora {
namespace {

namespace fs = std::filesystem;

// Shared by both platforms' reads and by RegularFileProblem, so callers see the same words either
// way.
constexpr std::string_view kNotRegular = "not a regular file";

void Tell(std::string* problem, std::string_view text) {
  if (problem != nullptr) *problem = std::string(text);
}

#if !defined(_WIN32)

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// Owns one descriptor and closes it when the scope ends; copying is deleted so no second close can
// happen, and a failed open (a negative value) is never closed.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

#endif

}  // namespace

fs::path PathFromUtf8(std::string_view path) {
  // The bytes are taken as char8_t so that the path decodes them as UTF-8 and not in the narrow
  // native encoding.
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()));
}

std::string PathToUtf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

bool RegularFileExists(std::string_view path) { return RegularFileProblem(path).empty(); }

std::string RegularFileProblem(std::string_view path) {
  if (path.empty()) return "no file name";
  std::error_code error;
  const fs::file_status status = fs::status(PathFromUtf8(path), error);
  if (error) return error.message();
  if (status.type() == fs::file_type::not_found) return std::make_error_code(std::errc::no_such_file_or_directory).message();
  if (status.type() != fs::file_type::regular) return std::string(kNotRegular);
  return {};
}

#if defined(_WIN32)

bool ReadFileBytes(const fs::path& path, std::string& bytes, std::size_t maxSize, std::string* problem) {
  bytes.clear();
  const std::string why = RegularFileProblem(PathToUtf8(path));
  if (!why.empty()) {
    Tell(problem, why);
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Tell(problem, "cannot be opened");
    return false;
  }
  char buffer[65536];
  while (in) {
    in.read(buffer, sizeof buffer);
    const auto count = static_cast<std::size_t>(in.gcount());
    // The cap is checked before appending: with maxSize 100000, a second full read would reach
    // 131072 bytes and is refused.
    if (bytes.size() + count > maxSize) {
      Tell(problem, "larger than " + std::to_string(maxSize) + " bytes");
      return false;
    }
    bytes.append(buffer, count);
  }
  // End of file sets failbit and ends the loop normally; only badbit counts as a read error.
  if (in.bad()) Tell(problem, "cannot be read");
  return !in.bad();
}

#else

bool ReadFileBytes(const fs::path& path, std::string& bytes, std::size_t maxSize, std::string* problem) {
  bytes.clear();
  // Opening a FIFO would wait for a writer and opening a device may act on it: look first.
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0) {
    Tell(problem, ErrnoText(errno));
    return false;
  }
  if (!S_ISREG(before.st_mode)) {
    Tell(problem, kNotRegular);
    return false;
  }
  // The path may have been replaced since: check what was really opened.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (file.Get() < 0 || ::fstat(file.Get(), &opened) != 0) {
    Tell(problem, ErrnoText(errno));
    return false;
  }
  if (!S_ISREG(opened.st_mode)) {
    Tell(problem, kNotRegular);
    return false;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
    if (count == 0) return true;
    if (count < 0) {
      if (errno == EINTR) continue;
      Tell(problem, ErrnoText(errno));
      // Clearing here and below leaves no partial content for the caller.
      bytes.clear();
      return false;
    }
    if (bytes.size() + static_cast<std::size_t>(count) > maxSize) {
      Tell(problem, "larger than " + std::to_string(maxSize) + " bytes");
      bytes.clear();
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
}

#endif

}  // namespace wattora
