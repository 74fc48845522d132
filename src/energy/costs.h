#pragma once
// Cost totals, savings and payback.

#include <array>

#include "energy/energy_inputs.h"
#include "energy/system_result.h"

namespace wattora {

// Without annual savings the drive never pays back.
inline constexpr double kNeverPaysBack = 10000;  // years

// Where each group's total goes.
inline constexpr std::array<double CostValues::*, kCostGroups> kCostGroupTotals = {
    &CostValues::DriveInitialTotal, &CostValues::ComparisonInitialTotal,
    &CostValues::DriveAnnualTotal, &CostValues::ComparisonAnnualTotal};

// The totals of the cost groups in their order (drive initial, comparison initial, drive
// annual, comparison annual). A total that is not a number stops there: the totals after it
// keep their old values. Returns how many totals were stored.
int ComputeCostTotals(const CostInputs& inputs, CostValues& costs);

// What the drive system costs more at the start, the drive included.
inline double ExtraInitialCost(const SavingsInputs& inputs, const CostValues& costs) {
  return inputs.DriveCost - costs.InitialCostDifference;
}

// Cost differences, energy cost savings against `comparison` (none keeps the previous
// energy cost savings), incentive, payback years and the cumulative savings of years 0 to 5.
void ComputeSavingsAndPayback(const SavingsInputs& inputs, const SystemResult& drive,
                              const SystemResult* comparison, CostValues& costs);

}  // namespace wattora
