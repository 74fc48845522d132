/*
 * Keeps the logo dialog's state as plain data: the path it opened with, the path chosen since, and
 * whether a loaded picture backs that path. It also builds the file filter and the
 * unreadable-picture message. The caller loads each file and passes its PictureStatus in; these
 * functions only decide what changes.
 */
#include "options/logo_choice.h"

#include <array>

#include "ui/messages.h"

namespace wattora {
namespace {

// One row of the filter; name is both the translation key and the fallback text.
struct FilterEntry {
  std::string_view name;
  std::string_view extensions;  // separated by single spaces
};

// The picture formats offered, in order; the duplicated PNG entry of the list is shown once.
// Their names are rows of the logo dialog's table (section "other") in the active language.
constexpr std::array<FilterEntry, 9> kLogoFilter = {{
    {"All", "png apf jpg jpeg bmp ico emf wmf"},
    {"Portable Network Graphics", "png"},
    {"APRO APF Format", "apf"},
    {"JPEG Image File", "jpg"},
    {"JPEG Image File", "jpeg"},
    {"Bitmaps", "bmp"},
    {"Icons", "ico"},
    {"Enhanced Metafiles", "emf"},
    {"Metafiles", "wmf"},
}};

}  // namespace

LogoChoice BeginLogoChoice(UserInterface& ui, std::string path, PictureStatus status) {
  LogoChoice choice;
  // Copied before the move below empties path.
  choice.RememberedPath = path;
  choice.CurrentPath = std::move(path);
  // A Missing file is not reported, but it leaves Ok disabled and the picture area collapsed.
  choice.PictureChosen = status == PictureStatus::Loaded;
  choice.PictureShown = choice.PictureChosen;
  if (status == PictureStatus::Unreadable) ReportUnreadablePicture(ui, choice.CurrentPath);
  return choice;
}

void PickLogoFile(UserInterface& ui, LogoChoice& choice, std::string path, PictureStatus status) {
  // Missing and Unreadable are both reported, and the choice keeps its former path and picture.
  if (status != PictureStatus::Loaded) {
    ReportUnreadablePicture(ui, path);
    return;
  }
  choice.CurrentPath = std::move(path);
  choice.PictureChosen = true;
  choice.PictureShown = true;
}

// Only the path goes back; PictureChosen and PictureShown keep their values.
void CancelLogoChoice(LogoChoice& choice) { choice.CurrentPath = choice.RememberedPath; }

std::string LogoFileFilter(const std::function<bool(std::string_view extension)>& readable) {
  std::string filter;
  for (const FilterEntry& entry : kLogoFilter) {
    std::string patterns;
    // Splits the extensions at single spaces. Example: if readable rejects apf and emf, the first
    // entry becomes "All (*.png *.jpg *.jpeg *.bmp *.ico *.wmf)" and the APRO row is dropped.
    for (std::size_t start = 0; start < entry.extensions.size();) {
      std::size_t end = entry.extensions.find(' ', start);
      if (end == std::string_view::npos) end = entry.extensions.size();
      const std::string_view extension = entry.extensions.substr(start, end - start);
      start = end + 1;
      if (!readable(extension)) continue;
      if (!patterns.empty()) patterns += ' ';
      patterns += "*.";
      patterns += extension;
    }
    if (patterns.empty()) continue;
    if (!filter.empty()) filter += ";;";
    filter += Translate(TextTable::Logo, TextSection::Other, entry.name).value_or(entry.name);
    filter += " (" + patterns + ")";
  }
  return filter;
}

void ReportUnreadablePicture(UserInterface& ui, std::string_view path) {
  std::string text(Message(TextTable::Logo, "IDS_1"));
  text += '\r';
  text += path;
  Ask(ui, MessageType::Warning, text, {Button::OK}, "IDS_1");
}

}  // namespace wattora
