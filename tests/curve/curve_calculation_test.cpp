// The curve calculation straight from typed inputs: construction, fit and the curve rules,
// without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "analysis/number_notation.h"
#include "curve/build_curve_model.h"
#include "curve/design_point.h"
#include "curve/validate_curve_inputs.h"

namespace wattora {
namespace {

// A fan in in. wg, cfm and HP (every factor 1): 50 HP at a design head of 4 in. wg, the
// default curve through (0, 4.8), the design point and (2 x design flow, 0), efficiencies
// 85 / 85 / 68 % at the design flow / the design flow / half of it. K x P / H = 6362 x 50 / 4
// = 79525 cfm at 100 %, so the design flow at 85 % is 67596.25 cfm.
CurveInputs FanInputs() {
  CurveInputs in;
  in.application = ApplicationKind::Fan;
  in.lockEfficiency = true;
  in.horizontal = true;
  in.designHead = 4;
  in.setPointHead = 0.8;
  in.shaftPower = 50;
  in.designEfficiency = 85;
  in.peakEfficiency = 85;
  in.addEfficiency = 68;
  in.designFlow = 67596.25;
  in.peakEfficiencyFlow = 67596.25;
  in.addEfficiencyFlow = 33798.13;
  in.point1Flow = 0;
  in.point2Flow = 135192.5;
  in.point1Pressure = 4.8;
  in.designPointPressure = 4;
  in.point2Pressure = 0;
  in.startFlow = 0;
  in.endFlow = 135192.5;
  return in;
}

// The same under the design flow lock.
CurveInputs FlowLocked(CurveInputs in) {
  in.lockEfficiency = false;
  in.lockDesignFlow = true;
  return in;
}

// in. wg, cfm and HP for a fan; ft and GPM for a pump: every factor 1.
const UnitSettings kFirstUnits = [] {
  UnitSettings units;
  units.PumpPressureUnit = 1;  // ft
  return units;
}();

struct Built {
  CurveState curve;
  CurveConstruction shown;
};

Built Build(const CurveInputs& in, const UnitSettings& units = kFirstUnits) {
  Built b;
  b.shown = BuildCurveModel(in, units, b.curve);
  return b;
}

TEST(CurveConstruction, EfficiencyLockGivesTheDesignFlowAndFitsTheDefaultCurve) {
  const Built b = Build(FanInputs());
  const CurveModel& m = b.curve.Model;
  ASSERT_FALSE(b.shown.failed);
  EXPECT_EQ(m.DesignFlow, 67596.25);  // 6362 x 0.85 x 50 / 4, rounded to 2 decimals
  EXPECT_EQ(m.DesignEfficiency, 0.85);
  EXPECT_EQ(m.ShaftPowerHP, 50);
  EXPECT_EQ(b.shown.designFlow.value, 67596.25);
  EXPECT_EQ(b.shown.controlEfficiency.value, 85);
  EXPECT_NEAR(b.shown.fanEfficiency.value, 76.5, 1e-12);  // 0.9 x 85
  EXPECT_FALSE(b.shown.designEfficiency.shown);            // typed, not derived, under this lock
  EXPECT_EQ(b.shown.note, NoteChange::Unchanged);
  EXPECT_EQ(b.shown.designPointFlow.value, 67596.25);
  EXPECT_EQ(b.shown.designPointPressure.value, 4);
  // (0, 4.8), (67596.25, 4), (135192.5, 0) normalized: h 1.2, 1, 0 at q 0, 1, 2.
  ASSERT_TRUE(b.shown.pointsShown);
  EXPECT_NEAR(b.shown.points[0], 1.2, 1e-15);
  EXPECT_EQ(b.shown.points[4], 1);
  EXPECT_EQ(b.shown.points[5], 2);
  // The cubic with zero slope at q = 0 through those points: -0.1 q^3 - 0.1 q^2 + 1.2.
  EXPECT_NEAR(m.A_Horiz, -0.1, 1e-12);
  EXPECT_NEAR(m.B_Horiz, -0.1, 1e-12);
  EXPECT_NEAR(m.C_Horiz, 0, 1e-12);
  EXPECT_NEAR(m.D_Horiz, 1.2, 1e-12);
}

TEST(CurveConstruction, ParabolaWithoutHoriz) {
  CurveInputs in = FanInputs();
  in.horizontal = false;
  const CurveModel m = Build(in).curve.Model;
  // a q^2 + b q + c through (0, 1.2), (1, 1), (2, 0): c = 1.2, a + b = -0.2, 4a + 2b = -1.2.
  EXPECT_NEAR(m.A_Horiz, -0.4, 1e-12);
  EXPECT_NEAR(m.B_Horiz, 0.2, 1e-12);
  EXPECT_NEAR(m.C_Horiz, 1.2, 1e-12);
  EXPECT_EQ(m.D_Horiz, 0);
}

struct FlowLockCase {
  const char* name;
  ApplicationKind application;
  double designFlow;  // A149
  double peakEfficiency;
  double designEfficiency;  // fraction, expected
  double modelDesignFlow;   // expected
  const char* noteKey;      // empty: the note is hidden
  const char* source;       // where the figures come from
};

class FlowLock : public ::testing::TestWithParam<FlowLockCase> {};

TEST_P(FlowLock, GivesTheDesignEfficiency) {
  const FlowLockCase& c = GetParam();
  CurveInputs in = FlowLocked(FanInputs());
  in.application = c.application;
  in.designFlow = c.designFlow;
  in.peakEfficiency = c.peakEfficiency;
  const Built b = Build(in);
  SCOPED_TRACE(c.source);
  ASSERT_FALSE(b.shown.failed);
  EXPECT_DOUBLE_EQ(b.curve.Model.DesignEfficiency, c.designEfficiency);
  EXPECT_DOUBLE_EQ(b.curve.Model.DesignFlow, c.modelDesignFlow);
  EXPECT_DOUBLE_EQ(b.shown.designEfficiency.value, c.designEfficiency * 100);
  if (std::string(c.noteKey).empty()) {
    EXPECT_EQ(b.shown.note, NoteChange::Hidden);
    EXPECT_FALSE(b.shown.designFlow.shown);
  } else {
    EXPECT_EQ(b.shown.note, NoteChange::Shown);
    EXPECT_EQ(b.shown.noteKey, c.noteKey);
    EXPECT_DOUBLE_EQ(b.shown.designFlow.value, c.modelDesignFlow);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, FlowLock,
    ::testing::Values(
        FlowLockCase{"FanBelowPeak", ApplicationKind::Fan, 60000, 85, 0.754, 60000, "",
                     "60000 / 79525 = 75.448 %, shown as 75.4 %"},
        FlowLockCase{"PumpBelowPeak", ApplicationKind::Pump, 40000, 85, 0.808, 40000, "",
                     "40000 / (3960 x 50 / 4 = 49500) = 80.808 %, shown as 80.8 %"},
        FlowLockCase{"FanAbovePeak", ApplicationKind::Fan, 75000, 85, 0.85, 67596.25, "IDS_26",
                     "75000 / 79525 = 94.3 % > 85 %: the peak, and its flow 67596.25"},
        FlowLockCase{"PumpAbovePeak", ApplicationKind::Pump, 45000, 80, 0.8, 39600, "IDS_28",
                     "45000 / 49500 = 90.9 % > 80 %: the peak, and 3960 x 0.8 x 50 / 4"},
        FlowLockCase{"AboveOneHundredPercent", ApplicationKind::Fan, 90000, 100, 1, 90000, "",
                     "90000 / 79525 > 1 is held at 100 %, which is the peak"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurveConstruction, ShownValuesStayWithinTheFieldRanges) {
  CurveInputs in = FanInputs();
  in.controlEfficiencyRange = {true, 0, 80};
  in.fanEfficiencyRange = {true, 0, 70};
  in.designFlowRange = {true, 0, 50000};
  in.designPointPressureRange = {true, 5, 10};
  const Built b = Build(in);
  EXPECT_EQ(b.shown.controlEfficiency.value, 80);  // 85 held at the top
  EXPECT_EQ(b.shown.fanEfficiency.value, 70);      // 76.5 held at the top
  EXPECT_EQ(b.shown.designFlow.value, 50000);      // the model keeps 67596.25
  EXPECT_EQ(b.curve.Model.DesignFlow, 67596.25);
  EXPECT_EQ(b.shown.designPointPressure.value, 5);
}

// Under the design flow lock A144 is shown limited and the efficiency inputs read it back as
// shown: a design efficiency held at 80 % by the field's range is the model's too.
TEST(CurveConstruction, FlowLockReadsTheLimitedDesignEfficiencyBack) {
  CurveInputs in = FlowLocked(FanInputs());
  in.designFlow = 67596.25;  // 85 %
  in.designEfficiencyRange = {true, 0, 80};
  const Built b = Build(in);
  EXPECT_EQ(b.shown.designEfficiency.value, 80);
  EXPECT_DOUBLE_EQ(b.curve.Model.DesignEfficiency, 0.8);
  EXPECT_DOUBLE_EQ(b.shown.controlEfficiency.value, 80);
}

TEST(CurveConstruction, KilowattShaftPowerIsTakenToHorsepower) {
  UnitSettings kw = kFirstUnits;
  kw.PowerUnit = 1;
  CurveInputs in = FanInputs();
  in.shaftPower = 37.3;  // 37.3 / 0.746 = 50 HP
  const Built b = Build(in, kw);
  EXPECT_DOUBLE_EQ(b.curve.Model.ShaftPowerHP, 50);
  EXPECT_EQ(b.curve.Model.DesignFlow, 67596.25);
}

struct EndBeforeStartCase {
  ApplicationKind application;
  const char* key;
  StartFlowRepair repair;
};

TEST(CurveConstruction, EndFlowBelowTheStartFlowIsRepaired) {
  for (const EndBeforeStartCase& c :
       {EndBeforeStartCase{ApplicationKind::Fan, "IDS_25", StartFlowRepair::Zero},
        EndBeforeStartCase{ApplicationKind::Pump, "IDS_27", StartFlowRepair::EndFlowText}}) {
    CurveInputs in = FanInputs();
    in.application = c.application;
    in.startFlow = 5000;
    in.endFlow = 4000;
    const Built b = Build(in);
    EXPECT_EQ(b.shown.endBeforeStartMessage, c.key);
    EXPECT_EQ(b.shown.startFlowRepair, c.repair);
    EXPECT_EQ(b.curve.Model.CurveStartFlow, 4000);  // the start takes the end in both
  }
  const Built equal = [] {
    CurveInputs in = FanInputs();
    in.startFlow = in.endFlow;
    return Build(in);
  }();
  EXPECT_TRUE(equal.shown.endBeforeStartMessage.empty());
  EXPECT_EQ(equal.shown.startFlowRepair, StartFlowRepair::None);
}

TEST(CurveConstruction, ZeroDesignFlowOnlyAFanSurvives) {
  CurveInputs fan = FlowLocked(FanInputs());
  fan.designFlow = 0;
  const Built f = Build(fan);
  EXPECT_FALSE(f.shown.failed);
  EXPECT_EQ(f.curve.Model.DesignFlow, 0.0001);  // the fan's smallest design flow

  CurveInputs pump = fan;
  pump.application = ApplicationKind::Pump;
  const Built p = Build(pump);
  EXPECT_TRUE(p.shown.failed);  // the curve start divides by the design flow
  EXPECT_FALSE(p.shown.designPointFlow.shown);
  EXPECT_FALSE(p.shown.pointsShown);
}

// A failure keeps what was built and shown until then: the head is taken, the design flow
// (a division by the head) is not, and nothing after it is shown.
TEST(CurveConstruction, ZeroDesignHeadFailsAfterTakingTheHead) {
  CurveInputs in = FanInputs();
  in.designHead = 0;
  Built b;
  b.curve.Model.DesignFlow = 1234;
  b.shown = BuildCurveModel(in, kFirstUnits, b.curve);
  EXPECT_TRUE(b.shown.failed);
  EXPECT_EQ(b.curve.Model.DesignHead, 0);
  EXPECT_EQ(b.curve.Model.DesignFlow, 1234);
  EXPECT_TRUE(b.shown.controlEfficiency.shown);
  EXPECT_FALSE(b.shown.designFlow.shown);
  EXPECT_FALSE(b.shown.pointsShown);
}

TEST(CurveConstruction, WithoutAnAnalysisOnlyTheFitRuns) {
  CurveInputs in = FanInputs();
  in.application = ApplicationKind::None;
  const Built b = Build(in);
  EXPECT_FALSE(b.shown.fromInputs);
  EXPECT_FALSE(b.shown.controlEfficiency.shown);
  EXPECT_EQ(b.curve.Model.DesignHead, CurveModel{}.DesignHead);
  EXPECT_NEAR(b.curve.Model.D_Horiz, 1.2, 1e-12);  // the start points (0, 1.2), (1, 1), (2, 0)
}

// What a field shows with 1 decimal reads back as: the same as writing the text and reading it.
TEST(ShownValueReadBack, IsTheDisplayTextReadBack) {
  const double values[] = {85,      84.96,  0.05,    0.15,    -0.04,   -0.0,
                           12345.65, 1e6 + 0.05, 1e130, std::numeric_limits<double>::infinity(),
                           std::nan("")};
  for (int notation : {1, 2}) {
    UnitSettings units;
    ApplyNumberNotation(units, notation);
    for (double v : values) {
      const double read = ParseDisplayNumber(units, FormatDisplayNumber(units, v, 1));
      const double shown = ShownValueReadBack(v, 1);
      EXPECT_EQ(std::signbit(shown), std::signbit(read)) << v;
      EXPECT_EQ(shown, read) << v << " in notation " << notation;
    }
  }
}

// The curve rules over the default fan with one change each.
struct RuleCase {
  const char* name;
  void (*change)(CurveInputs&);
  const char* key;  // empty: no rule failed
  bool passed;
  bool note;
  int repairs;
};

class CurveRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(CurveRules, FindTheFirstFailingRule) {
  const RuleCase& c = GetParam();
  CurveInputs in = FanInputs();
  c.change(in);
  CurveModel model;  // design head 4: the same K x P / H as the inputs
  const CurveValidation v = ValidateCurveInputs(in, true, kFirstUnits, model);
  EXPECT_EQ(v.failedRule, c.key);
  EXPECT_EQ(v.passed, c.passed);
  EXPECT_EQ(v.noteShown, c.note);
  EXPECT_EQ(v.repairCount, c.repairs);
  EXPECT_FALSE(v.endPointMoved);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CurveRules,
    ::testing::Values(
        RuleCase{"DefaultCurvePasses", [](CurveInputs&) {}, "", true, false, 0},
        RuleCase{"HorizWithPoint1AtTheDesignFlow",
                 [](CurveInputs& in) { in.point1Flow = in.designFlow; }, "IDS_60", false, true, 0},
        RuleCase{"Point1AtTheDesignFlowWithAnotherPressure",
                 [](CurveInputs& in) {
                   in.horizontal = false;
                   in.point1Flow = in.designFlow;
                 },
                 "IDS_61", false, true, 0},
        RuleCase{"Point2AtTheDesignPoint",
                 [](CurveInputs& in) {
                   in.point2Flow = in.designFlow;
                   in.point2Pressure = in.designPointPressure;
                 },
                 "IDS_64", false, true, 0},
        RuleCase{"Point2AboveTheDesignPressure", [](CurveInputs& in) { in.point2Pressure = 4; },
                 "IDS_66", false, true, 0},
        RuleCase{"Point1BelowTheDesignPressure", [](CurveInputs& in) { in.point1Pressure = 3; },
                 "IDS_67", false, true, 0},
        RuleCase{"AdditionalAtThePeakFlowWithAnotherEfficiency",
                 [](CurveInputs& in) { in.addEfficiencyFlow = in.peakEfficiencyFlow; }, "IDS_73",
                 false, false, 0},
        RuleCase{"AdditionalAboveThePeak", [](CurveInputs& in) { in.addEfficiency = 90; },
                 "IDS_74", false, true, 2},
        RuleCase{"AdditionalBelowHalfThePeak", [](CurveInputs& in) { in.addEfficiency = 42; },
                 "IDS_75", false, true, 2},
        RuleCase{"DesignAboveThePeakUnderTheEfficiencyLock",
                 [](CurveInputs& in) { in.designEfficiency = 90; }, "IDS_76", false, true, 2},
        RuleCase{"FlowLockDesignAtThePeakFlowWithAnotherEfficiency",
                 [](CurveInputs& in) {
                   in = FlowLocked(in);
                   in.designEfficiency = 80;
                 },
                 "IDS_69", false, true, 0},
        RuleCase{"FlowLockImpliedAboveThePeak",
                 [](CurveInputs& in) {
                   in = FlowLocked(in);
                   in.designFlow = 70000;  // 88.0 % > 85 %
                   in.point2Flow = 140000;
                 },
                 "IDS_71", false, true, 1},
        RuleCase{"FlowLockImpliedJustAboveOneHundredPercent",
                 [](CurveInputs& in) {
                   in = FlowLocked(in);
                   in.peakEfficiency = in.designEfficiency = in.addEfficiency = 100;
                   // 79556.81 / 79525 = 100.04 %: 100.0 % within the peak at 1 decimal, but
                   // above 100 % unrounded.
                   in.designFlow = in.peakEfficiencyFlow = 79556.81;
                   in.point2Flow = 160000;
                 },
                 "IDS_72", false, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Rule 17 raises the peak to the design efficiency and shows the flow it gives.
TEST(CurveRules, DesignAbovePeakRepairsThePeakAndTheDesignFlow) {
  CurveInputs in = FanInputs();
  in.designEfficiency = 90.04;
  const CurveValidation v = ValidateCurveInputs(in, true, kFirstUnits, CurveModel{});
  ASSERT_EQ(v.repairCount, 2);
  EXPECT_EQ(v.repairs[0].field, "A144");
  EXPECT_EQ(v.repairs[0].value, 90.04);  // rewritten at 1 decimal: "90.0"
  EXPECT_EQ(v.repairs[1].field, "A145");
  EXPECT_EQ(v.repairs[1].value, 90);  // as A144 then reads
  // 6362 x 90.04 / 100 x 50 / 4 = 71604.31 (rounded to 2 decimals).
  ASSERT_TRUE(v.designFlow.shown);
  EXPECT_DOUBLE_EQ(v.designFlow.value, RoundThroughText(6362 * 90.04 / 100 * 50 / 4, 2));
}

// Rule 11 under the design flow lock: the design efficiency comes down to what the flow
// implies; the result passes when that lies within the peak.
TEST(CurveRules, FlowLockDesignAboveThePeakTakesTheImpliedEfficiency) {
  CurveInputs in = FlowLocked(FanInputs());
  in.designEfficiency = 90;
  in.peakEfficiencyFlow = 60000;
  in.designFlow = 63617;  // 63617 / 79525 = 79.996 %
  in.point2Flow = 130000;
  const CurveValidation v = ValidateCurveInputs(in, true, kFirstUnits, CurveModel{});
  EXPECT_EQ(v.failedRule, "IDS_70");
  EXPECT_TRUE(v.passed);
  ASSERT_EQ(v.repairCount, 3);
  EXPECT_EQ(v.repairs[0].value, 90);
  EXPECT_EQ(v.repairs[1].value, 85);
  EXPECT_NEAR(v.repairs[2].value, 63617.0 / 79525 * 100, 1e-9);
}

TEST(CurveRules, EndPointBelowTheDesignFlowMovesToTwiceIt) {
  CurveInputs in = FanInputs();
  in.endFlow = 50000;
  in.endFlowRange = {true, 0, 100000};
  const CurveValidation v = ValidateCurveInputs(in, true, kFirstUnits, CurveModel{});
  EXPECT_TRUE(v.endPointMoved);
  EXPECT_EQ(v.endPointFlow, 100000);  // 2 x 67596.25, held at the range's top
  in.endFlowRange = {};
  EXPECT_EQ(ValidateCurveInputs(in, true, kFirstUnits, CurveModel{}).endPointFlow,
            2.0 * static_cast<float>(67596.25));  // compared and doubled in single precision
}

TEST(CurveRules, EmptyPointFlowsSkipTheRules) {
  CurveInputs in = FanInputs();
  in.point1Flow = in.designFlow;  // would fail IDS_60
  const CurveValidation v = ValidateCurveInputs(in, false, kFirstUnits, CurveModel{});
  EXPECT_TRUE(v.passed);
  EXPECT_TRUE(v.failedRule.empty());
}

TEST(CurveRules, FlowLockWithAZeroDesignHeadFailsWithoutARule) {
  CurveModel model;
  model.DesignHead = 0;
  const CurveValidation v = ValidateCurveInputs(FlowLocked(FanInputs()), true, kFirstUnits, model);
  EXPECT_FALSE(v.passed);
  EXPECT_TRUE(v.failedRule.empty());
  EXPECT_EQ(v.repairCount, 0);
}

TEST(CurveDefaults, PointsAroundTheDesignFlowAndHeadTracking) {
  const DefaultCurvePoints p = PointsAroundDesignFlow(67596.25, 60000);
  EXPECT_EQ(p.point2Flow, 135192.5);
  EXPECT_EQ(p.addEfficiencyFlow, 30000);
  EXPECT_DOUBLE_EQ(DefaultPoint1Pressure(4), 4.8);

  CurveState curve;
  curve.CurveDefaultsPending = false;
  curve.LastPeakEffText = "85";
  StoreHeadAndPower(curve, 4, 50);
  EXPECT_FALSE(curve.CurveDefaultsPending);
  TrackHeadAndPower(curve, 4, 50);
  EXPECT_FALSE(curve.CurveDefaultsPending);
  TrackHeadAndPower(curve, 4, 60);
  EXPECT_TRUE(curve.CurveDefaultsPending);
  EXPECT_TRUE(curve.LastPeakEffText.empty());
  EXPECT_EQ(curve.LastShaftPower, 60);
}

}  // namespace
}  // namespace wattora
