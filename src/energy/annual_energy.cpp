#include "energy/annual_energy.h"

#include <array>
#include <cmath>

#include "analysis/display_memo.h"
#include "energy/calculation_failure.h"
#include "energy/costs.h"
#include "energy/energy_labels.h"
#include "energy/result_text.h"

namespace wattora {
namespace {

bool Accumulate(SystemResult& result, const DutyCycle& duty, double costPerKilowattHour) {
  std::array<double, kDutySteps> stepEnergy{};
  double annual = 0;
  for (int step = 0; step < kDutySteps; ++step) {
    // Input power is in HP; energy in kWh.
    stepEnergy[step] = kKilowattsPerHorsepower * duty.StepHours[step] *
                       result.InputPower[FlowPercentOfDutyStep(step)];
    annual += stepEnergy[step];
  }
  const double cost = costPerKilowattHour * annual;
  if (!std::isfinite(annual) || !std::isfinite(cost)) return false;
  result.StepEnergy = stepEnergy;
  result.AnnualEnergy = annual;
  result.AnnualEnergyCost = cost;
  return true;
}

// What the annual energy reads and shows on every run: the electricity cost and the drive's
// step-5 table.
struct AnnualEnergyView {
  explicit AnnualEnergyView(MainWindowState& state)
      : electricityCost(state.form.Field("A104")),
        annualEnergy(state.form.LabelNamed("DRIVETOTALKWHR")) {
    for (int row = 0; row < kDutySteps; ++row) {
      stepPowers[row] = ShownNumber(state.form.LabelNamed(kDrivePowerLabels[row]));
      stepEnergies[row] = ShownNumber(state.form.LabelNamed(kDriveEnergyLabels[row]));
    }
  }

  DisplaySettingsStamp stamp;
  std::string text;
  FieldNumber electricityCost;
  std::array<ShownNumber, kDutySteps> stepPowers;
  std::array<ShownNumber, kDutySteps> stepEnergies;
  ShownNumber annualEnergy;
};

AnnualEnergyView& ViewOf(MainWindowState& state) {
  AnnualEnergyView& view = state.handlers.Get<AnnualEnergyView>(state);
  view.stamp.Update(state.units);
  return view;
}

}  // namespace

bool AccumulateAnnualEnergy(MainWindowState& state) {
  PowerResults& r = state.energy.Results;
  AnnualEnergyView& view = ViewOf(state);
  const double cost = view.electricityCost.Value(state.units, view.stamp);
  std::array<SystemResult*, 5> results{};
  if (state.record.Application == ApplicationKind::Fan) {
    results = {&r.DriveResult, &r.OutletDamperResult, &r.CyclingResult, &r.ConstantVolumeResult,
               &r.InletGuideVaneResult};
  } else if (state.record.Application == ApplicationKind::Pump) {
    results = {&r.DriveResult, &r.ThrottlingValveResult, &r.CyclingResult,
               &r.ConstantVolumeResult, nullptr};
  }
  for (SystemResult* result : results) {
    if (result && !Accumulate(*result, state.energy.Duty, cost)) return false;
  }
  return true;
}

void ComputeAnnualEnergy(MainWindowState& state) {
  if (!AccumulateAnnualEnergy(state)) ReportArithmeticFailure(state);
}

void ShowDriveResults(MainWindowState& state) {
  AnnualEnergyView& view = ViewOf(state);
  const SystemResult& drive = state.energy.Results.DriveResult;
  for (int row = 0; row < kDutySteps; ++row) {
    view.stepPowers[row].Show(StepPowerKilowatts(drive, row), 0, view.stamp, state.units,
                              view.text);
    view.stepEnergies[row].Show(StepEnergyOfRow(drive, row), 0, view.stamp, state.units,
                                view.text);
  }
  view.annualEnergy.Show(drive.AnnualEnergy, 0, view.stamp, state.units, view.text);
}

}  // namespace wattora
