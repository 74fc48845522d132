#pragma once
// Annual energy and energy cost of every result of the active application.

#include "analysis/application_kind.h"
#include "energy/system_result.h"

namespace wattora {

// Weights the input powers at 10 % ... 100 % flow with the hours at each duty-cycle step and
// prices the energy at `costPerKilowattHour`. Fan: drive, outlet dampers, cycling, constant
// volume, inlet guide vanes; pump: drive, throttling valve, cycling, constant volume. False on
// a result that is not finite; the results before it keep their new values.
bool ComputeAnnualEnergy(PowerResults& results, ApplicationKind application,
                         const DutyCycle& duty, double costPerKilowattHour);

}  // namespace wattora
