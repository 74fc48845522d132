#pragma once
// The texts of the standard message boxes and file dialogs: their titles and button captions,
// in the active language.

#include <string>
#include <string_view>

#include "ui/user_interface.h"

namespace wattora {

// The caption of a dialog text by its fixed name ("Yes", "Information", "Open", ...); the name
// itself when the table has none.
std::string_view DialogCaption(std::string_view name);

// The title of a message box of the type ("Information", "Confirm", "Warning", "Error"); for a
// plain message the program's title.
std::string_view MessageTitle(MessageType type);

// The caption of a message box button ("&Yes", "&No", "OK", ...).
std::string_view ButtonCaption(Button button);

}  // namespace wattora
