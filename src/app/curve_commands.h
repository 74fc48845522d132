#pragma once
// The curve commands of the main window: each reads the curve inputs from the fields once,
// runs the curve calculation and shows what it found.

#include <string_view>

#include "session/main_window_state.h"

namespace wattora {

// Rewrites state.curve.Model from the curve inputs; may write A144, A147, A148, A149, A153,
// A156 and A158; sets CalcError when it fails.
void BuildCurveModel(MainWindowState& state);
// True when the curve inputs describe a curve that can be fitted; the first failing rule
// shows its text in the check note and, with showMessages, in a message box.
bool ValidateCurveInputs(MainWindowState& state, bool showMessages);
// The default curve, when CurveDefaultsPending is set; false ends the recalculation.
bool ApplyCurveDefaults(MainWindowState& state);
// Point 2 and the end point at twice the design flow, the peak-efficiency flow at the design
// flow and the additional efficiency point at half of it.
void PlaceDefaultPointsAroundDesignFlow(MainWindowState& state);
// After leaving A102, A102A, A104 to A108, A120 to A123 or A125.
void TrackHeadAndPower(MainWindowState& state);
// After an analysis has been read from a file.
void StoreHeadAndPower(MainWindowState& state);
// A click on "LOCKA144" or "LOCKA149" (already selected): the design-point repair for
// LOCKA149 and the enabled state of A144 and A149. Neither rebuilds the curve.
void LockClick(MainWindowState& state, std::string_view lock);

// ParseDisplayNumber of the field's text (an empty field reads as 0).
double FieldValue(const MainWindowState& state, std::string_view field);
// A value that a rule derived from other fields, in display units, limited to the range of
// the field's parameter: a value outside it would be saved, and the file would then ask about
// it when it is opened again.
double WithinFieldLimits(const MainWindowState& state, std::string_view field, double value);

}  // namespace wattora
