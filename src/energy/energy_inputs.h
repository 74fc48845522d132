#pragma once
// What the power, energy and cost calculations take, read once from the analysis: plain
// numbers in calculation units (HP, fractions), nothing that knows about the form.

#include <array>
#include <optional>

#include "analysis/application_kind.h"
#include "energy/system_result.h"

namespace wattora {

// The installation around the fan (or pump) curve.
struct SystemInputs {
  ApplicationKind Application = ApplicationKind::None;
  double ShaftPowerHP = 0;     // at the design point
  double MotorPowerHP = 0;     // rated
  double MotorEfficiency = 0;  // fraction
  double DriveEfficiency = 0;  // fraction
  double SurgePressure = 0;    // curve pressure at the curve start flow
  bool HorizontalCurve = true;
};

// The duty cycle as typed: a share in % of the operating time at each step (index 0 = 10 %
// flow ... 9 = 100 % flow) and the operating time. An hours or weeks text that is no number
// is left empty.
struct DutyCycleInputs {
  std::array<double, kDutySteps> Shares{};
  std::optional<double> HoursPerDay;
  std::optional<double> WeeksPerYear;
  double DaysPerWeek = 0;
};

// The cost items of the four groups, in the order they are added: initial costs of the
// drive and of the comparison system (five items each), annual costs of both (four each).
inline constexpr int kCostGroups = 4;
inline constexpr int kMostCostItems = 5;
inline constexpr std::array<int, kCostGroups> kCostItemsInGroup = {5, 5, 4, 4};
struct CostInputs {
  std::array<std::array<double, kMostCostItems>, kCostGroups> Items{};
};

// What savings and payback take besides the results and cost totals.
struct SavingsInputs {
  double DriveCost = 0;      // currency
  double IncentiveRate = 0;  // currency per HP of motor power
  double MotorPowerHP = 0;
};

}  // namespace wattora
