// The power formulas of each control system at one flow step, against figures worked out
// by hand for the default fan (and the pump of the same relative curve).
#include "energy/control_systems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace wattora {
namespace {

// Default fan: design head 4 in. wg, set point 0.8, removed drop 0.4, shaft and motor power
// 50 HP, motor efficiency 90 %, drive efficiency 96 %, peak efficiency 85 % at the design
// flow 6362 x 0.85 x 50 / 4 = 67596.25 cfm, curve h(q) = 1.2 - 0.1 q^2 - 0.1 q^3. Its air power
// at the design point is 67596.25 x 4 / 6362 = 42.5 HP, and the full-load motor loss
// Lm = 50 x 0.1 / 0.9 = 5.5556 HP.
PowerInputs FanInputs() {
  PowerInputs in;
  in.ShaftPower = 50;
  in.MotorPower = 50;
  in.DriveEfficiency = 0.96;
  in.PeakEfficiency = 0.85;
  in.DesignHead = 4;
  in.SetPointHead = 0.8;
  in.RemovedPressureDrop = 0.4;
  in.DesignPointPressure = 4;
  in.DesignFlow = 67596.25;
  in.PowerConstant = 6362;
  CheckedMath math;
  SetMotorLosses(in, 0.9, math);
  return in;
}

// The pump of 40 ft, set point 8 ft, removed drop 4 ft: design flow 3960 x 0.85 x 50 / 40 =
// 4207.5 GPM and water power 4207.5 x 40 / 3960 = 42.5 HP, so every relative figure and every
// power is that of the fan.
PowerInputs PumpInputs() {
  PowerInputs in = FanInputs();
  in.DesignHead = in.DesignPointPressure = 40;
  in.SetPointHead = 8;
  in.RemovedPressureDrop = 4;
  in.DesignFlow = 4207.5;
  in.PowerConstant = 3960;
  return in;
}

CurveModel DefaultCurve() {
  CurveModel curve;
  curve.A_Horiz = -0.1;
  curve.B_Horiz = -0.1;
  curve.C_Horiz = 0;
  curve.D_Horiz = 1.2;
  return curve;
}

// The bell-shaped efficiency of the default curve worked out by hand: its minimum is a third
// of the peak, and the 68 % at half flow puts (0.68 - min) / (0.85 - min) = 0.7 at a distance
// of 50 points, so e(i) = min + (0.85 - min) x 0.7^(((i - 100) / 50)^2).
double CurveEfficiency(int percent) {
  const double minimum = 0.85 / 3;
  const double distance = (percent - 100) / 50.0;
  return minimum + (0.85 - minimum) * std::pow(0.7, distance * distance);
}

enum class System { Drive, DamperOrValve, InletGuideVanes, Cycling, ConstantVolume };

double PowerOf(System system, const PowerInputs& in, int percent) {
  const double q = percent / 100.0;
  const double e = CurveEfficiency(percent);
  CheckedMath math;
  double power = 0;
  switch (system) {
    case System::Drive:
      power = DrivePower(in, q, DriveSystemHead(in, q, math), e, math).Power;
      break;
    case System::DamperOrValve:
      power = DamperOrValvePower(in, DefaultCurve(), q, e, math).Power;
      break;
    case System::InletGuideVanes: power = InletGuideVanePower(in, q, math).Power; break;
    case System::Cycling: power = CyclingPower(in, q); break;
    case System::ConstantVolume: power = ConstantVolumePower(in); break;
  }
  EXPECT_FALSE(math.Failed());
  return power;
}

struct FormulaCase {
  const char* name;
  System system;
  bool pump;
  int percent;
  double horsepower;  // the figure quoted for the default analysis
  double tolerance;   // half a unit of its last quoted digit
  friend std::ostream& operator<<(std::ostream& os, const FormulaCase& c) {
    return os << c.name << " at " << c.percent << " %";
  }
};

class ControlSystemFormula : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(ControlSystemFormula, GivesTheHandWorkedFigure) {
  const FormulaCase& c = GetParam();
  EXPECT_NEAR(PowerOf(c.system, c.pump ? PumpInputs() : FanInputs(), c.percent), c.horsepower,
              c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    DefaultAnalysis, ControlSystemFormula,
    ::testing::Values(
        // Ps + (1 - 0.9) / 0.9 x Ps = 50 x 10 / 9, whatever the flow.
        FormulaCase{"constant volume", System::ConstantVolume, false, 100, 55.556, 5e-4},
        FormulaCase{"constant volume", System::ConstantVolume, false, 10, 55.556, 5e-4},
        // q x 55.556.
        FormulaCase{"cycling", System::Cycling, false, 100, 55.556, 5e-4},
        FormulaCase{"cycling", System::Cycling, false, 50, 27.778, 5e-4},
        FormulaCase{"cycling", System::Cycling, false, 10, 5.556, 5e-4},
        // s = 3.6 / 4 = 0.9, P = 0.9 x 50 = 45, n = 1, t = 0.9; M = 45 + Lm (0.35 + 0.126)
        // + 0.35 Lm 0.9 + 0.16 Lm = 50.2833; D = 0.04 / 0.96 x 55.556 x (0.5 M / 55.556 + 0.5)
        // = 2.2050; 52.4883.
        FormulaCase{"drive", System::Drive, false, 100, 52.49, 5e-3},
        // s = (2.8 / 4 + 0.8) / 4 = 0.375, ed = 0.68 + 0.75 x 0.17 = 0.8075,
        // P = 0.5 x 0.375 x 42.5 / 0.8075 = 9.8684, n = sqrt(0.4), t = 0.31207,
        // M = 13.2245, D = 1.4329; 14.6575.
        FormulaCase{"drive", System::Drive, false, 50, 14.66, 5e-3},
        FormulaCase{"drive", System::Drive, false, 10, 4.89, 5e-3},
        // h(1) = 1: P = 42.5 / 0.85 = 50, L = Lm (0.51 + 0.49) = 5.5556.
        FormulaCase{"outlet dampers", System::DamperOrValve, false, 100, 55.556, 5e-4},
        // h(0.5) = 1.1625: P = 0.5 x 42.5 x 1.1625 / 0.68 = 36.328,
        // L = Lm (0.51 + 0.49 x 0.72656^2) = 4.2704; 40.598.
        FormulaCase{"outlet dampers", System::DamperOrValve, false, 50, 40.60, 5e-3},
        // h(0.1) = 1.1989, e(10) = 0.46176: P = 0.1 x 42.5 x 1.1989 / 0.46176 = 11.035,
        // L = 2.9659; 14.0005.
        FormulaCase{"outlet dampers", System::DamperOrValve, false, 10, 14.00, 5e-3},
        // g = 1, a = 1, f = 1: P = 50, L = Lm.
        FormulaCase{"inlet guide vanes", System::InletGuideVanes, false, 100, 55.556, 5e-4},
        // g = (0.8 + 0.8) / 4 = 0.4, a = 0.2, f = 0.2 + 0.45 x 0.8 = 0.56: P = 28,
        // L = Lm (0.51 + 0.49 x 0.56^2) = 3.6870; 31.687.
        FormulaCase{"inlet guide vanes", System::InletGuideVanes, false, 50, 31.69, 5e-3},
        // g = 0.832 / 4 = 0.208, a = 0.0208, f = 0.46144: P = 23.072, L = 3.4130; 26.485.
        FormulaCase{"inlet guide vanes", System::InletGuideVanes, false, 10, 26.48, 5e-3},
        // The pump: the same relative curve gives the fan's figures.
        FormulaCase{"pump drive", System::Drive, true, 50, 14.66, 5e-3},
        FormulaCase{"throttling valve", System::DamperOrValve, true, 100, 55.556, 5e-4},
        FormulaCase{"throttling valve", System::DamperOrValve, true, 50, 40.60, 5e-3},
        FormulaCase{"throttling valve", System::DamperOrValve, true, 10, 14.00, 5e-3},
        FormulaCase{"pump cycling", System::Cycling, true, 50, 27.778, 5e-4}));

TEST(ControlSystemFormula, DriveSystemHeadFollowsTheSystemCurveWithoutTheRemovedDrop) {
  const PowerInputs in = FanInputs();
  CheckedMath math;
  EXPECT_NEAR(DriveSystemHead(in, 1, math), 3.6 / 4, 1e-12);         // (4 - 0.8 - 0.4) + 0.8
  EXPECT_NEAR(DriveSystemHead(in, 0.5, math), 1.5 / 4, 1e-12);       // 2.8 x 0.25 + 0.8
  PowerInputs tooMuchRemoved = in;
  tooMuchRemoved.RemovedPressureDrop = 5;
  EXPECT_LT(DriveSystemHead(tooMuchRemoved, 1, math), 0);           // (4 - 0.8 - 5) + 0.8 = -1
  EXPECT_FALSE(math.Failed());
}

// With the usable curve starting at half the design flow, the surge line is the parabola
// through the origin and the curve there: 4 x h(0.5) = 4.65 in. wg at q = 0.5, so 18.6 q^2.
TEST(ControlSystemFormula, DesignLimitMarks) {
  PowerInputs in = FanInputs();
  in.CurveStartFlow = 0.5 * in.DesignFlow;
  in.SurgePressure = 4.65;
  const CurveModel curve = DefaultCurve();
  struct Case {
    double q;
    bool drive, dampers, guideVanes;
  };
  // q = 0.4: drive 2.8 x 0.16 + 0.8 = 1.248 and vanes 3.2 x 0.16 + 0.8 = 1.312 lie below
  // 18.6 x 0.16 = 2.976; the dampers' flow lies below the start.
  // q = 0.1: drive 0.828 and vanes 0.832 lie above 0.186.
  for (const Case& c : {Case{1, false, false, false}, Case{0.5, false, false, false},
                        Case{0.4, false, true, false}, Case{0.1, true, true, true}}) {
    CheckedMath math;
    const double s = DriveSystemHead(in, c.q, math);
    EXPECT_EQ(DrivePower(in, c.q, s, 0.85, math).Marked, c.drive) << c.q;
    EXPECT_EQ(DamperOrValvePower(in, curve, c.q, 0.85, math).Marked, c.dampers) << c.q;
    EXPECT_EQ(InletGuideVanePower(in, c.q, math).Marked, c.guideVanes) << c.q;
    EXPECT_FALSE(math.Failed());
  }
  // Without a start flow there is no limit.
  in.CurveStartFlow = 0;
  CheckedMath math;
  EXPECT_FALSE(DrivePower(in, 0.1, DriveSystemHead(in, 0.1, math), 0.85, math).Marked);
  EXPECT_FALSE(DamperOrValvePower(in, curve, 0.1, 0.85, math).Marked);
  EXPECT_FALSE(InletGuideVanePower(in, 0.1, math).Marked);
}

TEST(ControlSystemFormula, FaultsAreRecordedNotCarriedOn) {
  PowerInputs in = FanInputs();
  CheckedMath zeroMotorEfficiency;
  EXPECT_FALSE(SetMotorLosses(in, 0, zeroMotorEfficiency));

  in = FanInputs();
  in.MotorPower = 0;
  CheckedMath zeroMotorPower;
  DrivePower(in, 1, 0.9, 0.85, zeroMotorPower);
  EXPECT_TRUE(zeroMotorPower.Failed());

  in = FanInputs();
  CheckedMath zeroEfficiency;
  DamperOrValvePower(in, DefaultCurve(), 0.5, 0, zeroEfficiency);
  EXPECT_TRUE(zeroEfficiency.Failed());
}

}  // namespace
}  // namespace wattora
