#include "energy/duty_cycle.h"

#include <array>
#include <cmath>

namespace wattora {
namespace {

constexpr double kPercent = 100;
// 24 hours x 7 days x 52 weeks falls a day short of a year; it counts as the full year.
constexpr int kHoursOfFiftyTwoWeeks = 8736;
constexpr int kHoursPerYear = 8760;
// Whole numbers beyond this are not hours or shares any more; they would overflow the sums.
constexpr double kLargestWholeNumber = 1e8;

// Rounded to the nearest whole number, halves to even.
bool ToWholeNumber(double value, int& whole) {
  const double rounded = std::nearbyint(value);
  if (!std::isfinite(rounded) || std::fabs(rounded) > kLargestWholeNumber) return false;
  whole = static_cast<int>(rounded);
  return true;
}

}  // namespace

DutyCycleRun ComputeDutyCycle(const DutyCycleInputs& inputs, DutyCycle& duty) {
  std::array<int, kDutySteps> shares{};
  for (int step = 0; step < kDutySteps; ++step) {
    if (!ToWholeNumber(inputs.Shares[step], shares[step])) return {DutyCycleRun::BadShares};
  }
  duty.DutyShare = shares;
  duty.DutyTotal = 0;
  for (int share : duty.DutyShare) duty.DutyTotal += share;

  if (!inputs.HoursPerDay || !inputs.WeeksPerYear) return {DutyCycleRun::BadOperatingTime};
  int product = 0;
  if (!ToWholeNumber(*inputs.HoursPerDay * inputs.DaysPerWeek * *inputs.WeeksPerYear, product)) {
    return {DutyCycleRun::BadOperatingTime};
  }
  duty.OperatingHours = product == kHoursOfFiftyTwoWeeks ? kHoursPerYear : product;
  return {DutyCycleRun::Completed, product == kHoursPerYear};
}

double HoursAtStep(const DutyCycle& duty, int step) {
  return duty.DutyShare[step] / kPercent * duty.OperatingHours;
}

void UpdateStepHours(DutyCycle& duty) {
  for (int step = 0; step < kDutySteps; ++step) duty.StepHours[step] = HoursAtStep(duty, step);
}

}  // namespace wattora
