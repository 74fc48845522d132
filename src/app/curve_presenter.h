#pragma once
// The curve inputs read from the advanced panel's fields, and what the curve construction and
// the curve rules found written back into the panel.

#include "curve/build_curve_model.h"
#include "curve/curve_inputs.h"
#include "curve/validate_curve_inputs.h"
#include "session/main_window_state.h"

namespace wattora {

// The values of the curve and system fields, the locks, the curve form and the fields'
// ranges. `pointFlowsFilled` (when given) says whether A152, A149 and A154 all have text.
CurveInputs ReadCurveInputs(MainWindowState& state, bool* pointFlowsFilled = nullptr);

// The message, the start flow, the check note, the derived efficiencies and flows and the
// normalized points a construction shows, in its order; a failure sets CalcError.
void ShowCurveConstruction(MainWindowState& state, const CurveConstruction& construction);

// The check note, the design point's flow, the end point, the failing rule's message (with
// `showMessages`) and note and the repairs; gives whether the rules passed.
bool ShowCurveValidation(MainWindowState& state, const CurveValidation& validation,
                         bool showMessages);

}  // namespace wattora
