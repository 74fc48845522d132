#pragma once
// The JSON object wattora-cli calc prints.

#include <string>

#include "energy/duty_import.h"
#include "session/main_window_state.h"
#include "ui/scripted_user_interface.h"

namespace wattora {

// With `dutyImport`, the object gains "duty_import": what the measured data gave.
std::string CalcJson(const MainWindowState& state, const ScriptedUserInterface& ui,
                     const DutyImportResult* dutyImport = nullptr);

}  // namespace wattora
