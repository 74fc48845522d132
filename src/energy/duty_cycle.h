#pragma once
// Operating hours and the duty cycle.

#include "energy/energy_inputs.h"
#include "energy/system_result.h"

namespace wattora {

struct DutyCycleRun {
  enum Outcome {
    Completed,
    // A share is no whole number within reach: nothing changed.
    BadShares,
    // The shares and their total are stored; the operating hours could not be formed and
    // keep their old value.
    BadOperatingTime,
  };
  Outcome outcome = Completed;
  // The product of hours, days and weeks was a full year as typed (8760, not 8736).
  bool FullYear = false;
};

// Shares rounded to whole numbers (halves to even) and their total, and the operating hours:
// hours x days x weeks rounded, 24 x 7 x 52 counting as the full year of 8760 hours.
DutyCycleRun ComputeDutyCycle(const DutyCycleInputs& inputs, DutyCycle& duty);

// The hours per year spent at a duty-cycle step (0 = 10 % flow ... 9 = 100 % flow).
double HoursAtStep(const DutyCycle& duty, int step);
// StepHours from the shares and the operating hours.
void UpdateStepHours(DutyCycle& duty);

}  // namespace wattora
