#pragma once
// The inputs of the power, energy and cost calculations, read from the form in calculation
// units. Each reader keeps its fields' parsed values and reads a field again only when its
// text or the number notation changed.

#include <cstddef>

#include "energy/energy_inputs.h"
#include "energy/energy_labels.h"
#include "session/main_window_state.h"

namespace wattora {

// The share fields in the order of the ten-step tables, 100 % flow first; only the first
// characters of a share count.
inline constexpr StepLabels kDutyShareFields = {"A110", "A111", "A112", "A113", "A114",
                                                "A115", "A116", "A117", "A118", "A119"};
inline constexpr std::size_t kShareTextLength = 5;

// Shaft and motor power in HP, motor and drive efficiency as fractions, the curve's HORIZ
// choice, the surge pressure of the curve drawing and the application.
SystemInputs ReadSystemInputs(MainWindowState& state);

// The shares of A110 ... A119 (their first five characters) and hours, days and weeks from
// the duty-cycle panel while it is shown, from step 2 otherwise. Hours and weeks are
// whole-number fields, read with "." as the decimal point whatever the notation; empty is 0.
DutyCycleInputs ReadDutyCycleInputs(MainWindowState& state);

// The electricity cost per kWh (A104).
double ReadElectricityCost(MainWindowState& state);

// The 18 cost fields A126 ... A143.
CostInputs ReadCostInputs(MainWindowState& state);

// The drive cost (A109), the incentive rate (A108) and the motor power (A105) in HP.
SavingsInputs ReadSavingsInputs(const MainWindowState& state);

}  // namespace wattora
