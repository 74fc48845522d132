#pragma once
// A folder for the program's temporary files that only the current user can enter: made
// with a fresh name and owner-only permissions when first asked for, and removed with its
// files when the object goes. No other user of the machine can put or swap a file there
// between our write and our read.

#include <string>

namespace wattora {

class PrivateTempFolder {
 public:
  PrivateTempFolder() = default;
  ~PrivateTempFolder();
  PrivateTempFolder(const PrivateTempFolder&) = delete;
  PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

  // The folder's path (UTF-8, no trailing separator), made on the first call; empty when
  // it cannot be made.
  const std::string& Path();

 private:
  std::string path_;
};

}  // namespace wattora
