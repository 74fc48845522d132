#pragma once
// How results read on their labels: energy, power and hours as whole numbers in the display
// notation, money with the currency symbol, input power in kW.

#include <string>

#include "analysis/unit_settings.h"
#include "energy/energy_labels.h"
#include "energy/system_result.h"

namespace wattora {

std::string WholeNumberText(const UnitSettings& units, double value);
std::string AmountLabelText(const UnitSettings& units, double amount);
// Appends to `out` what AmountLabelText returns.
void AppendAmountLabelText(std::string& out, const UnitSettings& units, double amount);

// What entry `row` of a ten-step table shows of a result: its input power in kW, its annual
// energy.
double StepPowerKilowatts(const SystemResult& result, int row);
double StepEnergyOfRow(const SystemResult& result, int row);

}  // namespace wattora
