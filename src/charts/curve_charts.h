#pragma once
// The fan (or pump) and control curve charts and the surge line.

#include <string_view>

#include "session/main_window_state.h"

namespace wattora {

// The "Draw" action: series colours and widths, the fan curve between the curve start and end
// points, the surge line, and the system curve from 0 to 110 % of the design flow; sets
// state.SurgePressure. Series whose points were drawn from the same inputs keep them.
void DrawCurveCharts(MainWindowState& state);
// Resets the curve model's change tracking and clears the curve charts, as for a new
// analysis.
void ResetCurveTracking(MainWindowState& state);

}  // namespace wattora
