#pragma once
// Message texts looked up by the window whose table holds them and a key "IDS_" plus a
// number. Keys are local to their table; the texts live in the translation tables.

#include <initializer_list>
#include <string_view>

#include "ui/translation_table.h"
#include "ui/user_interface.h"

namespace wattora {

// The text of the key in the active language; an unknown key is a programming error and
// throws std::logic_error.
std::string_view Message(TextTable table, std::string_view key);

// Looks the key up and shows it with the key recorded.
Button ShowMessage(UserInterface& ui, TextTable table, MessageType type, std::string_view key,
                   std::initializer_list<Button> buttons);

}  // namespace wattora
