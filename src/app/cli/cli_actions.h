#pragma once
// What a user does on the main window, by component name, through the main window's event
// path: typing into a field and leaving it, clicking, choosing a menu command.

#include <string>
#include <string_view>

#include "app/main_window.h"

namespace wattora {

// Replaces the field's text by typing `text` (key filter and length apply), then leaves the
// field. Returns an empty text, or what is wrong.
std::string SetComponentText(MainWindow& window, std::string_view name, std::string_view text);

// Clicks a radio button, check box, button or chart by its name (see the README). Returns an
// empty text, or what is wrong.
std::string ClickComponent(MainWindow& window, std::string_view name);

// Chooses a menu command by its component name or caption. Returns an empty text, or what is
// wrong.
std::string ChooseMenuItem(MainWindow& window, std::string_view name);

}  // namespace wattora
