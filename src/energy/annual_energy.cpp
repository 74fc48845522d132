/*
 * Turns each system result's input powers into per-step energy, annual energy and annual cost for
 * every system of the active application. ComputeAnnualEnergy picks the results and passes each
 * one to Accumulate in turn. A result is written only when both its sum and its cost are finite.
 */
#include "energy/annual_energy.h"

#include <array>
#include <cmath>

#include "analysis/unit_settings.h"

namespace wattora {
namespace {

// Builds the step energies and the sum in local values first, so a result that fails keeps its old
// StepEnergy, AnnualEnergy and AnnualEnergyCost.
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

}  // namespace

bool ComputeAnnualEnergy(PowerResults& r, ApplicationKind application, const DutyCycle& duty,
                         double costPerKilowattHour) {
  // All slots start null. An application that is neither fan nor pump therefore leaves every slot
  // empty, and the call returns true without changing anything.
  std::array<SystemResult*, 5> results{};
  if (application == ApplicationKind::Fan) {
    results = {&r.DriveResult, &r.OutletDamperResult, &r.CyclingResult, &r.ConstantVolumeResult,
               &r.InletGuideVaneResult};
  } else if (application == ApplicationKind::Pump) {
    results = {&r.DriveResult, &r.ThrottlingValveResult, &r.CyclingResult,
               &r.ConstantVolumeResult, nullptr};
  }
  // The pump's fifth slot is null and is skipped.
  for (SystemResult* result : results) {
    if (result && !Accumulate(*result, duty, costPerKilowattHour)) return false;
  }
  return true;
}

}  // namespace wattora
