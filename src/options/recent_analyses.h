#pragma once
// The list of the four most recently used analysis files and the "Reopen" menu (REOPEN1 with
// the items HIS1 to HIS4) that shows it.

#include <array>
#include <string>
#include <string_view>

#include "options/program_options.h"
#include "ui/form.h"

namespace wattora {

class SettingsStore;

using RecentSlots = std::array<std::string, kRecentCount>;

// The menu item of a slot (0 to 3): "HIS1" to "HIS4".
std::string_view RecentItemName(std::size_t slot);
inline constexpr std::string_view kReopenMenu = "REOPEN1";

// Adds the "Reopen" submenu and its four items, captioned "Analysis 1" to "Analysis 4" and
// hidden, to the form.
void AddRecentMenu(Form& form);

// Puts the path in slot 1 (the others move down one, the last drops out), writes the four
// slots to the store and refreshes the menu.
void AddToRecentList(RecentSlots& slots, Form& form, SettingsStore& store, std::string_view path);

// Empties slots that repeat an earlier one (in memory only), then shows an item for each
// slot that names an existing file and does not begin with "*", captioned with the path;
// the submenu shows when any item does.
void RefreshRecentMenu(RecentSlots& slots, Form& form);

}  // namespace wattora
