#pragma once
// The advanced-mode page of step 2: entering it, leaving it, its zoomed graph, its curve
// fields, choices and restore command.

#include <string_view>

#include "app/curve_commands.h"
#include "session/main_window_state.h"

namespace wattora {

void AdvancedClick(MainWindowState& state);  // "Advanced" on step 2 or a click on its chart
void HorizClick(MainWindowState& state);
void GoBackToStep2Click(MainWindowState& state);
void AdvancedRestoreClick(MainWindowState& state);
void ZoomGraphClick(MainWindowState& state);  // also a click on Chart1
void GoBackToAdvancedModeClick(MainWindowState& state);

// Leaving one of the advanced fields: the clamp, the follow-up fields, the curve.
void AfterCurveFieldExit(MainWindowState& state, std::string_view field);
// The rest of "Restore Default Values" once its fields hold their defaults.
void AfterAdvancedRestore(MainWindowState& state);

}  // namespace wattora
