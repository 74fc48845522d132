#include "report/private_temp_folder.h"

#include <filesystem>
#include <random>
#include <system_error>

#include "files/file_io.h"

#ifndef _WIN32
#include <stdlib.h>
#endif

namespace wattora {

PrivateTempFolder::~PrivateTempFolder() {
  if (path_.empty()) return;
  std::error_code error;
  std::filesystem::remove_all(PathFromUtf8(path_), error);
}

const std::string& PrivateTempFolder::Path() {
  if (!path_.empty()) return path_;
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) return path_;
#ifndef _WIN32
  // mkdtemp makes the folder with mode 0700 under a name no one else can have taken.
  std::string pattern = PathToUtf8(base / "wattora-XXXXXX");
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
#else
  // Below the user's own temporary folder, which other users cannot enter.
  std::random_device random;
  for (int attempt = 0; attempt < 16 && path_.empty(); ++attempt) {
    const std::filesystem::path candidate = base / ("wattora-" + std::to_string(random()));
    if (std::filesystem::create_directory(candidate, error)) path_ = PathToUtf8(candidate);
  }
#endif
  return path_;
}

}  // namespace wattora
