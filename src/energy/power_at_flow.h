#pragma once
// Input power at every percent of design flow for the drive and each conventional control.

#include "curve/curve_model.h"
#include "energy/energy_inputs.h"
#include "energy/system_result.h"

namespace wattora {

// How a power run ended. An invalid system curve (the system curve with the drive falls
// below zero) stops the run before the energy; an arithmetic failure is a division by zero, a
// logarithm or root out of range or a result that is not finite.
enum class PowerRun { Completed, InvalidSystemCurve, ArithmeticFailure };

// The flow loop from full flow down: writes the efficiency curve's minimum and width and the
// input powers and limit marks of the results of the inputs' application. It stops at the
// first fault; the steps above it keep their new values. Without an application it does
// nothing.
PowerRun ComputePowerAtFlow(const SystemInputs& inputs, const CurveModel& curve,
                            PowerResults& results);

}  // namespace wattora
