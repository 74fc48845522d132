#pragma once
// The fan (or pump) and control curve charts and the surge line.

#include <string_view>

#include "session/main_window_state.h"

namespace wattora {

// The "Draw" action: series colours and widths, fan and control curves, surge line; sets
// state.SurgePressure.
void DrawCurveCharts(MainWindowState& state);
// The fan curve of the model between the curve start and end points, and the surge line.
void DrawFanCurve(MainWindowState& state);
// The system curve from 0 to 110 % of the design flow.
void DrawControlCurve(MainWindowState& state);
// Resets the curve model's change tracking and clears the curve charts, as for a new
// analysis.
void ResetCurveTracking(MainWindowState& state);

}  // namespace wattora
