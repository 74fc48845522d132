#pragma once
// What curve construction and curve validation share about the design point: the power
// constant, the shaft power in HP and the value a shown number reads back as.

#include "analysis/application_kind.h"
#include "analysis/unit_settings.h"
#include "curve/curve_model.h"

namespace wattora {

// FanPowerConstant in a fan analysis (and while none is active), PumpPowerConstant in a
// pump analysis.
double PowerConstant(ApplicationKind application, const CurveModel& model);
// The shaft power `shown` (A122) in HP: divided by 0.746 when the power unit is kW.
double ShaftPowerInHP(const UnitSettings& units, double shown);

// The value a field that shows `value` with `decimals` (1 to 4) decimals reads back as:
// the value rounded through text, where a zero and a value that is not finite show as 0.
double ShownValueReadBack(double value, int decimals);

}  // namespace wattora
