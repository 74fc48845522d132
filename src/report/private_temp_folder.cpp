#include "report/private_temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "files/file_io.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace wattora {
namespace {

constexpr const char* kFolderName = "wattora";

#ifndef _WIN32
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}
#endif

// The user's own folders to put ours in, the best first.
std::vector<std::filesystem::path> Bases() {
  std::vector<std::filesystem::path> bases;
#ifdef _WIN32
  // The user's temporary folder is the user's own on this system.
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (!error) bases.push_back(temp);
#else
  // The runtime folder only as the session made it; a cache folder may still be made.
  std::error_code error;
  const std::string runtime = Environment("XDG_RUNTIME_DIR");
  if (!runtime.empty() && runtime.front() == '/' && std::filesystem::is_directory(PathFromUtf8(runtime), error)) {
    bases.push_back(PathFromUtf8(runtime));
  }
  const std::string cache = Environment("XDG_CACHE_HOME");
  if (!cache.empty() && cache.front() == '/') bases.push_back(PathFromUtf8(cache));
  const std::string home = Environment("HOME");
  if (!home.empty() && home.front() == '/') bases.push_back(PathFromUtf8(home) / ".cache");
#endif
  return bases;
}

}  // namespace

bool MakePrivateFolder(const std::string& folder) {
#ifdef _WIN32
  std::error_code error;
  std::filesystem::create_directories(PathFromUtf8(folder), error);
  return !error && std::filesystem::is_directory(PathFromUtf8(folder), error);
#else
  std::error_code error;
  const std::filesystem::path path = PathFromUtf8(folder);
  std::filesystem::create_directories(path.parent_path(), error);
  if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) return false;
  struct stat status {};
  if (lstat(folder.c_str(), &status) != 0) return false;
  // A link, someone else's folder, or one that others may enter is not ours to use.
  return S_ISDIR(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
#endif
}

const std::string& PrivateTempFolder::Path() {
  if (!path_.empty()) return path_;
  std::vector<std::filesystem::path> bases;
  if (!base_.empty()) bases.push_back(PathFromUtf8(base_));
  else bases = Bases();
  for (const std::filesystem::path& base : bases) {
    const std::string folder = PathToUtf8(base / kFolderName);
    if (MakePrivateFolder(folder)) {
      path_ = folder;
      break;
    }
  }
  return path_;
}

}  // namespace wattora
