#include "ui/dialog_captions.h"

#include <array>
#include <utility>

namespace wattora {
namespace {

// The dialog-captions section of the message holder's table, English column.
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kEnglish = {{
    {"Abort", "&Abort"},
    {"All", "&All"},
    {"Cancel", "Cancel"},
    {"Confirm", "Confirm"},
    {"Error", "Error"},
    {"Help", "&Help"},
    {"Ignore", "&Ignore"},
    {"Information", "Information"},
    {"No", "&No"},
    {"No To All", "N&o to All"},
    {"OK", "OK"},
    {"Retry", "&Retry"},
    {"Warning", "Warning"},
    {"Yes", "&Yes"},
    {"Yes To All", "Yes to &All"},
    {"Open", "Open"},
    {"Save As", "Save As"},
    {"Look in:", "Look in:"},
    {"File name:", "File name:"},
    {"Files of type:", "Files of type:"},
    {"Program", "KRA Wattora"},
}};

}  // namespace

std::string_view DialogCaption(std::string_view name) {
  for (const auto& [key, text] : kEnglish) {
    if (key == name) return text;
  }
  return name;
}

std::string_view MessageTitle(MessageType type) {
  switch (type) {
    case MessageType::Information: return DialogCaption("Information");
    case MessageType::Confirmation: return DialogCaption("Confirm");
    case MessageType::Warning: return DialogCaption("Warning");
    case MessageType::Error: return DialogCaption("Error");
    case MessageType::Plain: return DialogCaption("Program");
  }
  return DialogCaption("Program");
}

std::string_view ButtonCaption(Button button) {
  switch (button) {
    case Button::OK: return DialogCaption("OK");
    case Button::Cancel: return DialogCaption("Cancel");
    case Button::Yes: return DialogCaption("Yes");
    case Button::No: return DialogCaption("No");
    case Button::Abort: return DialogCaption("Abort");
    case Button::Retry: return DialogCaption("Retry");
    case Button::Ignore: return DialogCaption("Ignore");
    case Button::All: return DialogCaption("All");
    case Button::NoToAll: return DialogCaption("No To All");
    case Button::YesToAll: return DialogCaption("Yes To All");
  }
  return DialogCaption("OK");
}

}  // namespace wattora
