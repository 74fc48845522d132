#pragma once
// Typing into the input fields, their exit rules and the restore commands.

#include <string_view>

#include "session/field_binding.h"
#include "session/main_window_state.h"

namespace wattora {

// Types text into a field character by character as a user would: the field's key filter
// and maximum length apply. Typing into QNUM1 sets Modified and copies it into QNUM. With
// `replace` the typing starts from an empty field (the text is the field's whole new text).
void TypeIntoField(MainWindowState& state, std::string_view field, std::string_view text, bool replace = false);

// Runs the exit rule of a numeric field and what it starts afterwards.
void CheckFieldOnExit(MainWindowState& state, std::string_view field);

// The restore commands, each confirmed first; false when the user cancelled.
bool RestoreStep2Defaults(MainWindowState& state);
bool RestoreStep4Defaults(MainWindowState& state);
bool RestoreDutyCycleDefaults(MainWindowState& state);
bool RestoreAdvancedDefaults(MainWindowState& state);

}  // namespace wattora
