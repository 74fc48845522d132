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

void ShowWholeNumber(Form& form, const UnitSettings& units, std::string_view label, double value) {
  form.SetCaption(label, WholeNumberText(units, value));
}

void ShowAmount(Form& form, const UnitSettings& units, std::string_view label, double amount) {
  form.SetCaption(label, AmountLabelText(units, amount));
}

double StepPowerKilowatts(const SystemResult& result, int row) {
  return kKilowattsPerHorsepower * result.InputPower[FlowPercentOfRow(row)];
}

double StepEnergyOfRow(const SystemResult& result, int row) {
  return result.StepEnergy[DutyStepOfRow(row)];
}

void ShowStepPowers(Form& form, const UnitSettings& units, const StepLabels& labels,
                    const SystemResult& result) {
  for (int row = 0; row < kDutySteps; ++row) {
    ShowWholeNumber(form, units, labels[row], StepPowerKilowatts(result, row));
  }
}

void ShowStepEnergies(Form& form, const UnitSettings& units, const StepLabels& labels,
                      const SystemResult& result) {
  for (int row = 0; row < kDutySteps; ++row) {
    ShowWholeNumber(form, units, labels[row], StepEnergyOfRow(result, row));
  }
}

}  // namespace wattora
