#pragma once
// The company logo dialog apart from any toolkit: the path it started with, the picture
// chosen since, and the picture file filter.

#include <functional>
#include <string>
#include <string_view>

#include "ui/user_interface.h"

namespace wattora {

// What loading a picture file gave.
enum class PictureStatus { Missing, Loaded, Unreadable };

struct LogoChoice {
  std::string RememberedPath;  // the path the dialog was opened with; "&Cancel" restores it
  std::string CurrentPath;
  bool PictureChosen = false;  // "&Ok" accepts only then
  bool PictureShown = false;   // false: the picture area is collapsed
};

// Opening the dialog on the setup dialog's path. A file that exists but is no readable
// picture is reported; its path stays.
LogoChoice BeginLogoChoice(UserInterface& ui, std::string path, PictureStatus status);

// "&Select File" gave a file: a readable picture becomes the current path and is shown; any
// other file is reported and changes nothing.
void PickLogoFile(UserInterface& ui, LogoChoice& choice, std::string path, PictureStatus status);

// "&Cancel": back to the path the dialog was opened with.
void CancelLogoChoice(LogoChoice& choice);

// The filter of the picture file dialog, in the "Name (*.a *.b);;Name (*.c)" form, with the
// extensions the picture loader cannot read left out (and entries left empty dropped).
std::string LogoFileFilter(const std::function<bool(std::string_view extension)>& readable);

// Tells the user that a file is not a picture the program can read.
void ReportUnreadablePicture(UserInterface& ui, std::string_view path);

}  // namespace wattora
