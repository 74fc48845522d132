/*
 * Looks up dialog and message-box texts in the message table's dialog-caption section, falling
 * back to the fixed name, and maps message types and buttons onto those names.
 */
#include "ui/dialog_captions.h"

#include "ui/translation_table.h"

namespace wattora {

std::string_view DialogCaption(std::string_view name) {
  // When the table has no entry, the view refers to the caller's name, so it lives only as long as
  // that text.
  return Translate(TextTable::MessageHolder, TextSection::DialogCaptions, name).value_or(name);
}

std::string_view MessageTitle(MessageType type) {
  switch (type) {
    case MessageType::Information: return DialogCaption("Information");
    case MessageType::Confirmation: return DialogCaption("Confirm");
    case MessageType::Warning: return DialogCaption("Warning");
    case MessageType::Error: return DialogCaption("Error");
    case MessageType::Plain: return DialogCaption("Program");
  }
  // Reached only for a value outside the enumeration; such a box gets the program's title.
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
