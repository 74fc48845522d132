#pragma once
// The folder for the program's temporary files (the e-mail attachment): one per user that
// only the user can enter, so that no other user of the machine can put or swap a file there
// between our write and the mail client's read. Files there are overwritten by the next
// output and outlive the program, for a mail client that reads its attachment late.
//
// It is "wattora" in the user's runtime folder (XDG_RUNTIME_DIR), else in the user's cache
// folder (XDG_CACHE_HOME, or ~/.cache), made with owner-only permissions; an existing one is
// used only when it is a real folder of the user's that no one else may enter.

#include <string>

namespace wattora {

class PrivateTempFolder {
 public:
  // The folder's path (UTF-8, no trailing separator), made on the first call; empty when
  // no safe folder can be had.
  const std::string& Path();

  // Puts the folder below `base` instead of the user's folders (for tests).
  void UseBase(std::string base) {
    base_ = std::move(base);
    path_.clear();
  }

 private:
  std::string base_;
  std::string path_;
};

// Makes `folder` with owner-only permissions, or checks an existing one: a folder (not a
// link to one) that the current user owns and no one else may enter. False otherwise.
bool MakePrivateFolder(const std::string& folder);

}  // namespace wattora
