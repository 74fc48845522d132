#include "ui/messages.h"

#include <stdexcept>
#include <string>

namespace wattora {

std::string_view Message(TextTable table, std::string_view key) {
  // Messages live in the Strings section of the window's table.
  if (const auto text = Translate(table, TextSection::Strings, key)) return *text;
  // The table's file name is in the error, so a key looked up in the wrong window's table can be
  // traced.
  throw std::logic_error("no message " + std::string(key) + " in table " +
                         std::string(TableFileName(table)));
}

Button ShowMessage(UserInterface& ui, TextTable table, MessageType type, std::string_view key,
                   std::initializer_list<Button> buttons) {
  return Ask(ui, type, Message(table, key), buttons, key);
}

}  // namespace wattora
