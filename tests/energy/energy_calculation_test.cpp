// Power, duty cycle, energy, costs and payback from typed inputs, without a window.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <ostream>

#include "energy/annual_energy.h"
#include "energy/costs.h"
#include "energy/duty_cycle.h"
#include "energy/energy_test_window.h"
#include "energy/power_at_flow.h"

namespace wattora {
namespace {

// Quiet NaN stands for an input that cannot be read as a number.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A 50 HP fan on a 50 HP motor, with 0.9 motor and 0.96 drive efficiency.
SystemInputs DefaultFanInputs() {
  SystemInputs in;
  in.Application = ApplicationKind::Fan;
  in.ShaftPowerHP = 50;
  in.MotorPowerHP = 50;
  in.MotorEfficiency = 0.9;
  in.DriveEfficiency = 0.96;
  in.SurgePressure = 4;  // the curve drawing's value for a start point of 0
  return in;
}

// InputPower is indexed by flow percent from 0 to 100. The constant volume system draws the full
// 50 / 0.9 = 55.556 HP at every flow, and cycling draws half of that at half flow.
TEST(PowerAtFlowFromInputs, DefaultFanFillsEveryFanResult) {
  PowerResults r;
  ASSERT_EQ(ComputePowerAtFlow(DefaultFanInputs(), testing::DefaultFanModel(), r),
            PowerRun::Completed);
  // min = 0.85 / 3; k = -ln(0.7) / 50^2.
  EXPECT_NEAR(r.MinEfficiency, 0.28333, 5e-6);
  EXPECT_NEAR(r.EfficiencyWidth, 0.00014267, 5e-9);
  // The figures of the default fan at half flow (see the formula table).
  EXPECT_NEAR(r.DriveResult.InputPower[50], 14.66, 5e-3);
  EXPECT_NEAR(r.OutletDamperResult.InputPower[50], 40.60, 5e-3);
  EXPECT_NEAR(r.InletGuideVaneResult.InputPower[50], 31.69, 5e-3);
  EXPECT_NEAR(r.CyclingResult.InputPower[50], 27.778, 5e-4);
  EXPECT_NEAR(r.ConstantVolumeResult.InputPower[50], 55.556, 5e-4);
  for (const SystemResult* result : {&r.DriveResult, &r.OutletDamperResult,
                                     &r.InletGuideVaneResult, &r.CyclingResult,
                                     &r.ConstantVolumeResult}) {
    EXPECT_EQ(result->InputPower[0], 0);  // zero flow is never computed
    for (int i = 1; i <= 100; ++i) EXPECT_FALSE(result->LimitMark[i]) << i;
  }
  EXPECT_EQ(r.ThrottlingValveResult.InputPower[50], 0);  // a fan has no valve
}

TEST(PowerAtFlowFromInputs, MarkedStepsCarryThePowerOfTheLowestUnmarkedOneDown) {
  CurveModel model = testing::DefaultFanModel();
  // Starting the curve at 30.5 % of design flow leaves steps 1 to 30 below the curve.
  model.CurveStartFlow = 0.305 * model.DesignFlow;  // 30 % lies below it, 31 % does not
  PowerResults r;
  SystemInputs in = DefaultFanInputs();
  in.SurgePressure = model.DesignHead * RelativeCurvePressure(model, true, 0.305);
  ASSERT_EQ(ComputePowerAtFlow(in, model, r), PowerRun::Completed);
  const SystemResult& dampers = r.OutletDamperResult;
  EXPECT_FALSE(dampers.LimitMark[31]);
  // Every marked step copies the power of step 31, the lowest step that is not marked.
  for (int i = 1; i <= 30; ++i) {
    EXPECT_TRUE(dampers.LimitMark[i]) << i;
    EXPECT_EQ(dampers.InputPower[i], dampers.InputPower[31]) << i;
  }
}

// Each case changes one input away from the default fan and expects that run result.
TEST(PowerAtFlowFromInputs, FailuresAreReturned) {
  struct Case {
    const char* name;
    void (*change)(SystemInputs&, CurveModel&);
    PowerRun run;
  };
  const Case cases[] = {
      {"removed drop above the design head",
       [](SystemInputs&, CurveModel& m) { m.RemovedPressureDrop = 5; },
       PowerRun::InvalidSystemCurve},
      {"additional efficiency below a third of the peak",
       [](SystemInputs&, CurveModel& m) { m.AddEfficiency = 0.2; }, PowerRun::ArithmeticFailure},
      {"additional point at the peak flow",
       [](SystemInputs&, CurveModel& m) { m.AddEfficiencyFlow = m.PeakEfficiencyFlow; },
       PowerRun::ArithmeticFailure},
      {"zero motor efficiency", [](SystemInputs& in, CurveModel&) { in.MotorEfficiency = 0; },
       PowerRun::ArithmeticFailure},
      {"zero motor power", [](SystemInputs& in, CurveModel&) { in.MotorPowerHP = 0; },
       PowerRun::ArithmeticFailure},
  };
  for (const Case& c : cases) {
    SystemInputs in = DefaultFanInputs();
    CurveModel model = testing::DefaultFanModel();
    c.change(in, model);
    PowerResults r;
    // The -1 sentinel shows that nothing was written at full flow before the failure.
    r.DriveResult.InputPower[100] = -1;
    EXPECT_EQ(ComputePowerAtFlow(in, model, r), c.run) << c.name;
    // Each of them stops at full flow, before anything is stored there.
    EXPECT_EQ(r.DriveResult.InputPower[100], -1) << c.name;
  }

  // With no application the run still completes, but no result is written.
  SystemInputs none = DefaultFanInputs();
  none.Application = ApplicationKind::None;
  PowerResults untouched;
  EXPECT_EQ(ComputePowerAtFlow(none, testing::DefaultFanModel(), untouched),
            PowerRun::Completed);
  EXPECT_EQ(untouched.DriveResult.InputPower[100], 0);
}

// Default shares 0, 3, 9, 21, 23, 23, 16, 5, 0, 0 from 100 % down to 10 % flow.
DutyCycleInputs DefaultDuty(double hours, double days, double weeks) {
  // Shares are stored from 10 % flow at index 0 up to 100 % at index 9, the reverse of the listing
  // above.
  DutyCycleInputs in;
  in.Shares = {0, 0, 5, 16, 23, 23, 21, 9, 3, 0};
  in.HoursPerDay = hours;
  in.DaysPerWeek = days;
  in.WeeksPerYear = weeks;
  return in;
}

TEST(DutyCycleFromInputs, OperatingHoursAndStepHours) {
  struct Case {
    double hours, days, weeks;
    int operatingHours;
    bool fullYear;
  };
  // 24 x 7 x 52 = 8736 counts as the year without being typed as one; 24 x 7.3 x 50 = 8760
  // is; 2.5 and 3.5 round to the even neighbour.
  for (const Case& c : {Case{24, 7, 52, 8760, false}, Case{24, 7.3, 50, 8760, true},
                        Case{1, 2.5, 1, 2, false}, Case{1, 3.5, 1, 4, false}}) {
    DutyCycle duty;
    const DutyCycleRun run = ComputeDutyCycle(DefaultDuty(c.hours, c.days, c.weeks), duty);
    EXPECT_EQ(run.outcome, DutyCycleRun::Completed);
    EXPECT_EQ(duty.OperatingHours, c.operatingHours) << c.hours * c.days * c.weeks;
    EXPECT_EQ(run.FullYear, c.fullYear) << c.hours * c.days * c.weeks;
    EXPECT_EQ(duty.DutyTotal, 100);
  }
  DutyCycle duty;
  ComputeDutyCycle(DefaultDuty(24, 7, 52), duty);
  UpdateStepHours(duty);
  // StepHours is the share percent of the operating hours: 0.21 x 8760 = 1839.6.
  EXPECT_NEAR(duty.StepHours[6], 1839.6, 1e-9);  // 21 % of 8760 at 70 % flow
}

TEST(DutyCycleFromInputs, WhatCannotBeReadLeavesTheLastValues) {
  DutyCycle duty;
  ASSERT_EQ(ComputeDutyCycle(DefaultDuty(24, 7, 52), duty).outcome, DutyCycleRun::Completed);

  // An unreadable share refuses the whole run, so both the shares and the hours of the earlier run
  // stay.
  DutyCycleInputs badShare = DefaultDuty(10, 1, 1);
  badShare.Shares[3] = kNaN;
  EXPECT_EQ(ComputeDutyCycle(badShare, duty).outcome, DutyCycleRun::BadShares);
  EXPECT_EQ(duty.DutyShare[3], 16);
  EXPECT_EQ(duty.OperatingHours, 8760);

  // The shares of this run are stored, the operating hours are not.
  DutyCycleInputs badHours = DefaultDuty(24, 7, 52);
  // This share brings the total to 101, which is stored even though the missing hours fail the
  // run.
  badHours.Shares[9] = 1;
  badHours.HoursPerDay.reset();
  EXPECT_EQ(ComputeDutyCycle(badHours, duty).outcome, DutyCycleRun::BadOperatingTime);
  EXPECT_EQ(duty.DutyTotal, 101);
  EXPECT_EQ(duty.OperatingHours, 8760);

  // 1e6 x 1e6 x 1 = 1e12 hours is refused as an operating time.
  DutyCycleInputs overflow = DefaultDuty(1e6, 1e6, 1);
  EXPECT_EQ(ComputeDutyCycle(overflow, duty).outcome, DutyCycleRun::BadOperatingTime);
  EXPECT_EQ(duty.OperatingHours, 8760);
}

TEST(AnnualEnergyFromInputs, HoursTimesKilowattsAtTheTenFlowSteps) {
  PowerResults r;
  for (SystemResult* result : {&r.DriveResult, &r.OutletDamperResult, &r.CyclingResult,
                               &r.ConstantVolumeResult, &r.InletGuideVaneResult,
                               &r.ThrottlingValveResult}) {
    result->InputPower.fill(100);
    result->InputPower[70] = 50;
  }
  DutyCycle duty;
  duty.DutyShare = {0, 0, 0, 0, 0, 0, 50, 0, 0, 50};  // half the year at 70 %, half at 100 %
  duty.OperatingHours = 8760;
  UpdateStepHours(duty);

  // Step energy is 0.746 kW per HP x step hours x power. Cost is energy x price, e.g. 490122 x 0.1
  // = 49012.2.
  ASSERT_TRUE(ComputeAnnualEnergy(r, ApplicationKind::Pump, duty, 0.1));
  // 0.746 x 4380 x 50 = 163374 kWh at 70 %, 0.746 x 4380 x 100 = 326748 kWh at 100 %.
  EXPECT_NEAR(r.DriveResult.StepEnergy[6], 163374, 1e-6);
  EXPECT_NEAR(r.DriveResult.StepEnergy[9], 326748, 1e-6);
  EXPECT_EQ(r.DriveResult.StepEnergy[0], 0);
  EXPECT_NEAR(r.DriveResult.AnnualEnergy, 490122, 1e-6);
  EXPECT_NEAR(r.ThrottlingValveResult.AnnualEnergyCost, 49012.2, 1e-6);
  // A pump's run leaves the fan-only results alone.
  EXPECT_EQ(r.OutletDamperResult.AnnualEnergy, 0);
  EXPECT_EQ(r.InletGuideVaneResult.AnnualEnergy, 0);

  // No price per kWh: no energy cost.
  ASSERT_TRUE(ComputeAnnualEnergy(r, ApplicationKind::Fan, duty, 0));
  EXPECT_NEAR(r.InletGuideVaneResult.AnnualEnergy, 490122, 1e-6);
  EXPECT_EQ(r.InletGuideVaneResult.AnnualEnergyCost, 0);

  // A power that is not finite stops at its result; the results before it are stored.
  r.CyclingResult.InputPower[100] = kNaN;
  EXPECT_FALSE(ComputeAnnualEnergy(r, ApplicationKind::Fan, duty, 0.2));
  EXPECT_NEAR(r.OutletDamperResult.AnnualEnergyCost, 98024.4, 1e-6);
  EXPECT_EQ(r.ConstantVolumeResult.AnnualEnergyCost, 0);
}

// A group is summed only while its items are numbers. The first group that is not numeric stops
// the sum, and the count of finished groups is returned. Initial groups add five items and annual
// groups four, so the 9999 items are left out. The NaN in the fourth group leaves its -1 in place.
TEST(CostTotalsFromInputs, FourGroupsUpToTheFirstThatIsNoNumber) {
  CostInputs in;
  in.Items = {{{1, 2, 3, 4, 5}, {10, 20, 30, 40, 50}, {100, 200, 300, 400, 9999},
               {kNaN, 1, 1, 1, 9999}}};
  CostValues costs;
  costs.ComparisonAnnualTotal = -1;
  EXPECT_EQ(ComputeCostTotals(in, costs), 3);
  EXPECT_EQ(costs.DriveInitialTotal, 15);
  EXPECT_EQ(costs.ComparisonInitialTotal, 150);
  EXPECT_EQ(costs.DriveAnnualTotal, 1000);  // annual groups have four items
  EXPECT_EQ(costs.ComparisonAnnualTotal, -1);
}

struct PaybackCase {
  const char* name;
  double driveCost, incentiveRate, comparisonEnergyCost, otherAnnualSavings, initialDifference;
  double years;
  friend std::ostream& operator<<(std::ostream& os, const PaybackCase& c) { return os << c.name; }
};

class PaybackFromInputs : public ::testing::TestWithParam<PaybackCase> {};

// 50 HP motor; the drive's own energy costs 1000 a year.
TEST_P(PaybackFromInputs, Years) {
  const PaybackCase& c = GetParam();
  SystemResult drive, comparison;
  drive.AnnualEnergyCost = 1000;
  comparison.AnnualEnergyCost = c.comparisonEnergyCost;
  CostValues costs;
  costs.ComparisonInitialTotal = c.initialDifference;
  costs.ComparisonAnnualTotal = c.otherAnnualSavings;
  ComputeSavingsAndPayback({c.driveCost, c.incentiveRate, 50}, drive, &comparison, costs);
  EXPECT_NEAR(costs.PaybackYears, c.years, 1e-9);
}

// Starting a case: (6001 - 1000) / (0 + 1000) = 5.001.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaybackFromInputs,
    ::testing::Values(
        // 15000 / 5000.
        PaybackCase{"energy savings only", 15000, 0, 6000, 0, 0, 3},
        // (15000 - 400 x 50) / 5000.
        PaybackCase{"incentive above the outlay", 15000, 400, 6000, 0, 0, -1},
        PaybackCase{"no savings", 15000, 0, 1000, 0, 0, kNeverPaysBack},
        PaybackCase{"losses", 15000, 0, 500, 0, 0, kNeverPaysBack},
        // Net initial cost 5001 (or 5000) over other savings of 1000 a year.
        PaybackCase{"just beyond five years", 6001, 0, 1000, 1000, 1000, 5.001},
        PaybackCase{"five years", 6000, 0, 1000, 1000, 1000, 5}));

// The savings equal the comparison's 6000 less the drive's 1000. The cumulative savings start at
// minus the drive cost and gain 5000 each year.
TEST(SavingsFromInputs, CumulativeSavingsIncentiveAndAMissingComparison) {
  SystemResult drive, comparison;
  drive.AnnualEnergyCost = 1000;
  comparison.AnnualEnergyCost = 6000;
  CostValues costs;
  ComputeSavingsAndPayback({15000, 0, 50}, drive, &comparison, costs);
  EXPECT_EQ(costs.EnergyCostSavings, 5000);
  const std::array<double, 6> expected = {-15000, -10000, -5000, 0, 5000, 10000};
  EXPECT_EQ(costs.CumulativeSavings, expected);

  // 100 per HP of a 50 HP motor; without a comparison result the energy savings stay.
  ComputeSavingsAndPayback({15000, 100, 50}, drive, nullptr, costs);
  EXPECT_EQ(costs.IncentiveTotal, 5000);
  EXPECT_EQ(costs.EnergyCostSavings, 5000);
  EXPECT_NEAR(costs.PaybackYears, 2, 1e-12);  // (15000 - 5000) / 5000
}

}  // namespace
}  // namespace wattora
