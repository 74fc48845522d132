#pragma once
// Telling the user when the settings store could not keep what was written, or when it held
// values the program cannot have written and set them aside.

#include <string>
#include <string_view>

#include "options/settings_store.h"
#include "ui/user_interface.h"

namespace wattora {

// The message for a store set aside at start: what happened, the copy kept, the defaults used.
std::string SetAsideSettingsText(std::string_view copy);

// Shows the set-aside message once when the store set a copy aside.
void TellSetAsideSettings(UserInterface& ui, SettingsStore& store);

// Shows a warning naming the store's location when a write since the last check failed; the
// values written stay in effect for the session. True when it was shown.
bool TellFailedSettingsWrite(UserInterface& ui, SettingsStore& store);

}  // namespace wattora
