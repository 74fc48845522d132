#pragma once
// The consistency rules of the advanced-mode curve inputs.

#include <array>
#include <string_view>

#include "analysis/unit_settings.h"
#include "curve/curve_inputs.h"
#include "curve/curve_model.h"

namespace wattora {

// A field that a failing rule rewrites: the value (display units, limited to the field's
// range) with `decimals` decimals.
struct FieldRepair {
  std::string_view field;
  double value = 0;
  int decimals = 1;
};

// What the rules found, in the order it is shown: the check note is hidden and the design
// point's flow (A153) takes the design flow's text; an end point below the design flow gives
// its message ("IDS_10") and moves; then the first failing rule shows its message (when
// messages are asked for) and its text in the check note, and the repairs follow in order.
struct CurveValidation {
  bool endPointMoved = false;  // A159 takes endPointFlow (2 decimals), A158 "0"
  double endPointFlow = 0;
  bool passed = true;          // the inputs describe a curve that can be fitted
  std::string_view failedRule;  // the first failing rule's message key; empty when none
  bool noteShown = false;       // that rule's text goes into the check note
  std::array<FieldRepair, 3> repairs{};
  int repairCount = 0;
  ShownValue designFlow;  // A149, rounded to 2 decimals, after the repairs
};

// The rules over the inputs as the user typed them; the model gives the design head and the
// power constants of the last construction. `pointFlowsFilled` is false when A152, A149 or
// A154 is empty, which passes without the rules.
CurveValidation ValidateCurveInputs(const CurveInputs& in, bool pointFlowsFilled,
                                    const UnitSettings& units, const CurveModel& model);

}  // namespace wattora
