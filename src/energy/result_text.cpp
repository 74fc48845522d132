/*
 * Formats result values for labels and picks a result's entries for one table row. Texts are
 * written with no decimals in the display notation, amounts after the unit settings' prefix. The
 * row helpers map a row to its flow percent or duty step before indexing.
 */
#include "energy/result_text.h"

#include "analysis/number_notation.h"

namespace wattora {

std::string WholeNumberText(const UnitSettings& units, double value) {
  return FormatDisplayNumber(units, value, 0);
}

std::string AmountLabelText(const UnitSettings& units, double amount) {
  std::string text;
  AppendAmountLabelText(text, units, amount);
  return text;
}

void AppendAmountLabelText(std::string& out, const UnitSettings& units, double amount) {
  AppendAmountPrefix(out, units);
  AppendDisplayNumber(out, units, amount, 0);
}

double StepPowerKilowatts(const SystemResult& result, int row) {
  // InputPower is held in HP and converted here to kW.
  return kKilowattsPerHorsepower * result.InputPower[FlowPercentOfRow(row)];
}

double StepEnergyOfRow(const SystemResult& result, int row) {
  return result.StepEnergy[DutyStepOfRow(row)];
}

}  // namespace wattora
