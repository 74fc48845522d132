/*
 * Drives the fan analysis's advanced panel. It covers entering the panel from step 2, moving
 * between the panel, the zoomed graph and step 2, checking curve fields on exit, the lock boxes,
 * the curve shape switch and restoring the default curve. Most tests start from AdvancedPanel, a
 * started fan analysis already on the panel with its messages cleared. Leave types into a field
 * and runs the exit check, as after a real edit. Putting point 1 at the design flow makes the
 * curve invalid, which shows what IDS_60 refuses.
 */
#include <gtest/gtest.h>

#include "analysis/number_notation.h"
#include "app/input_fields.h"
#include "charts/chart_fixtures.h"
#include "app/advanced_mode.h"
#include "app/analysis_steps.h"
#include "charts/curve_charts.h"
#include "charts/result_charts.h"
#include "app/curve_commands.h"
#include "session/check_note.h"

namespace wattora {
namespace {

using testing::StartedAnalysis;

// A fan analysis on its advanced panel.
struct AdvancedPanel : StartedAnalysis {
  // Clearing the UI record after AdvancedClick leaves each test only its own messages and beeps.
  AdvancedPanel() {
    AdvancedClick(state);
    ui.Clear();
  }
  // Reads a field in the display notation, thousands separators included.
  double Value(std::string_view field) const {
    return ParseDisplayNumber(state.units, state.form.Text(field));
  }
  void Leave(std::string_view field, std::string_view text) {
    state.form.SetText(field, text);
    CheckFieldOnExit(state, field);
  }
  // The drawn fan curve, compared before and after edits to tell whether it was redrawn.
  const std::vector<ChartPoint>& FanCurve() const {
    return state.charts.SeriesOf("CurveChart", "PointSeries2").Points();
  }
};

TEST(AdvancedClick, RefusesAnIncompleteStep2) {
  testing::TestWindow w;
  // Without the introduction, StartAnalysis goes straight to an empty step 2, which AdvancedClick
  // refuses.
  w.state.options.ShowIntroduction = false;
  StartAnalysis(w.state, ApplicationKind::Fan);
  w.ui.Clear();
  AdvancedClick(w.state);
  ASSERT_EQ(w.ui.Messages().size(), 1u);
  EXPECT_EQ(w.ui.Messages()[0].key, "IDS_24");
  EXPECT_EQ(w.ui.Messages()[0].text, "Please fill out all fields in STEP 2 to activate the advanced mode.");
  EXPECT_TRUE(w.state.form.Visible("Step2"));
  EXPECT_FALSE(w.state.form.Visible("FanAdvanced"));
}

TEST(AdvancedClick, RefusesInconsistentSystemDataWithTheirMessage) {
  StartedAnalysis w;
  w.state.form.SetText("A122", "60");  // shaft power above the motor power
  AdvancedClick(w.state);
  // The consistency message comes alone, and the panel stays on step 2.
  EXPECT_EQ(w.Keys(), std::vector<std::string>{"IDS_04"});
  EXPECT_TRUE(w.Shown("Step2"));
  EXPECT_FALSE(w.Shown("FanAdvanced"));
}

TEST(AdvancedClick, ShowsTheAdvancedPanelWithItsCurveDrawn) {
  StartedAnalysis w;
  // Made visible first, so the test can see AdvancedClick hide it.
  w.state.form.SetVisible("ADVANCEDGRAPH", true);
  AdvancedClick(w.state);
  EXPECT_TRUE(w.ui.Messages().empty());
  EXPECT_TRUE(w.Shown("FanAdvanced"));
  for (const char* panel : {"Step2", "DutyCyclePanel", "ADVANCEDGRAPH"}) EXPECT_FALSE(w.Shown(panel)) << panel;
  // The default curve in cfm: A159 holds twice the design flow, the axis of Chart1 ends there.
  const Chart& chart = w.state.charts.Named("Chart1");
  EXPECT_FALSE(chart.SeriesNamed("PointSeries2A").Points().empty());
  EXPECT_DOUBLE_EQ(chart.Bottom.Maximum, ParseDisplayNumber(w.state.units, w.state.form.Text("A159")));
}

TEST(AdvancedPanelNavigation, ZoomAndBack) {
  AdvancedPanel w;
  ZoomGraphClick(w.state);
  EXPECT_EQ(w.ShownPanels(), std::vector<std::string_view>{"ADVANCEDGRAPH"});
  GoBackToAdvancedModeClick(w.state);
  EXPECT_EQ(w.ShownPanels(), std::vector<std::string_view>{"FanAdvanced"});
}

TEST(AdvancedPanelNavigation, AStepChangeFromTheZoomedGraphChecksTheCurve) {
  AdvancedPanel w;
  w.state.form.SetText("A152", w.state.form.Text("A149"));  // point 1 at the design flow
  ZoomGraphClick(w.state);
  // A step change from the zoomed graph runs the curve check. The invalid curve stops it with
  // IDS_60, on the first page, with the advanced panel shown instead of the zoomed graph.
  TabClick(w.state, 2);
  EXPECT_EQ(w.Keys(), std::vector<std::string>{"IDS_60"});
  EXPECT_EQ(w.state.form.Pages("CalcPanel").ActivePage(), 1);
  EXPECT_EQ(w.ShownPanels(), std::vector<std::string_view>{"FanAdvanced"});
}

TEST(GoBackToStep2, StaysWhileTheCurveIsInvalid) {
  AdvancedPanel w;
  w.state.form.SetText("A152", w.state.form.Text("A149"));  // point 1 at the design flow
  GoBackToStep2Click(w.state);
  EXPECT_EQ(w.Keys(), std::vector<std::string>{"IDS_60"});
  EXPECT_TRUE(w.Shown("FanAdvanced"));
  EXPECT_FALSE(w.Shown("Step2"));
}

TEST(GoBackToStep2, ReturnsToStep2AndEndsAnUnfinishedStepChange) {
  AdvancedPanel w;
  ZoomGraphClick(w.state);
  // Set by hand to show that going back clears a step change left unfinished.
  w.state.StepChangeBusy = true;
  GoBackToStep2Click(w.state);
  EXPECT_TRUE(w.ui.Messages().empty());
  EXPECT_TRUE(w.Shown("Step2"));
  for (const char* panel : {"FanAdvanced", "DutyCyclePanel", "ADVANCEDGRAPH"}) EXPECT_FALSE(w.Shown(panel)) << panel;
  EXPECT_FALSE(w.state.StepChangeBusy);
}

TEST(CurveFieldExit, ClampsToTheLimitsWithABeep) {
  struct Case {
    const char* typed;
    const char* shown;
    int beeps;
  };
  // A146, the efficiency at the additional point: 1 to 100 %, one decimal. (The curve rules
  // that fail afterwards only rewrite it with its own value.)
  for (const Case c : {Case{"150", "100.0", 1}, Case{"0", "1.0", 1}, Case{"70.04", "70.0", 0}}) {
    AdvancedPanel w;
    // Modified is cleared first, so the check shows that each exit, whether clamped or only
    // rounded, marks the analysis modified.
    w.state.record.Modified = false;
    // Text outside 1 to 100 is clamped with a beep, while "70.04" is only rounded to one decimal,
    // without a beep.
    w.Leave("A146", c.typed);
    EXPECT_EQ(w.state.form.Text("A146"), c.shown) << c.typed;
    EXPECT_EQ(w.ui.Beeps(), c.beeps) << c.typed;
    EXPECT_TRUE(w.state.record.Modified) << c.typed;
  }
}

TEST(CurveFieldExit, PeakEfficiencyMovesTheAdditionalPointOnlyWhenItsTextChanged) {
  AdvancedPanel w;
  // A146 follows at 0.8 times the new peak efficiency.
  w.Leave("A145", "90");
  EXPECT_EQ(w.state.form.Text("A146"), "72.0");  // 0.8 x 90
  w.state.form.SetText("A146", "70.0");
  // "90.0" matches the text remembered from the previous exit, so A146 keeps the 70.0 set by hand.
  w.Leave("A145", "90.0");
  EXPECT_EQ(w.state.form.Text("A146"), "70.0");
  // After a reset of the remembered text the same text counts as a change again.
  w.state.curve.LastPeakEffText.clear();
  w.Leave("A145", "90.0");
  EXPECT_EQ(w.state.form.Text("A146"), "72.0");
}

TEST(CurveFieldExit, PeakFlowMovesTheAdditionalFlowToHalfOfIt) {
  AdvancedPanel w;
  w.Leave("A150", "60000");
  // Flows are written with two decimals and thousands separators, and A151 moves to half of the
  // peak flow.
  EXPECT_EQ(w.state.form.Text("A150"), "60,000.00");
  EXPECT_EQ(w.state.form.Text("A151"), "30,000.00");
}

// A value that follows another one stays within its own parameter's limits, so that the
// file saved afterwards opens without a question: 0.8 x 1 % would be below A146's 1 %,
// 0.9 x 1 % below A148's.
TEST(CurveFieldExit, FollowingValuesStayWithinTheirLimits) {
  AdvancedPanel w;
  // 0.8 × 1 % is 0.8 %, below A146's lower limit, so A146 gets 1.0.
  w.Leave("A145", "1");
  EXPECT_EQ(w.state.form.Text("A146"), "1.0");
  w.Leave("A144", "1");
  // BuildCurveModel moves A147 and A148 after A144, and both stop at their 1 % floor.
  BuildCurveModel(w.state);
  EXPECT_EQ(w.state.form.Text("A147"), "1.0");
  EXPECT_EQ(w.state.form.Text("A148"), "1.0");
  w.Leave("A145", "50");
  // With room above the limit, the factor applies again: 0.8 × 50 = 40.0.
  EXPECT_EQ(w.state.form.Text("A146"), "40.0");
}

TEST(CurveFieldExit, RebuildsTheCurveOnlyWhenTheInputsHold) {
  AdvancedPanel w;
  // The design pressure is read once, so point 1 can be placed relative to it.
  const double designPressure = w.Value("A156");
  const std::vector<ChartPoint> before = w.FanCurve();

  // Point 1 below the design pressure at a smaller flow fails quietly: the check note only.
  w.Leave("A155", FormatDisplayNumber(w.state.units, designPressure - 1, 2));
  EXPECT_TRUE(w.ui.Messages().empty());
  EXPECT_TRUE(CheckNoteVisible(w.state.form));
  // The failed check leaves the curve as it was drawn before.
  EXPECT_EQ(w.FanCurve(), before);

  // A higher point 1 passes and is drawn at once.
  w.Leave("A155", FormatDisplayNumber(w.state.units, 1.5 * designPressure, 2));
  EXPECT_FALSE(CheckNoteVisible(w.state.form));
  ASSERT_FALSE(w.FanCurve().empty());
  // The curve starts at point 1's pressure at zero flow.
  EXPECT_NEAR(w.FanCurve().front().y, 1.5 * designPressure, 0.01);
}

TEST(LockClick, DesignFlowLockTakesThePeakPointWhenTheEfficiencyIsAboveIt) {
  AdvancedPanel w;
  w.state.form.SetText("A144", "90.0");
  w.state.form.SetText("A145", "85.0");
  w.state.form.SetText("A150", "60,000.00");
  // The box is checked before LockClick, which acts on its new state.
  w.state.form.SetChecked("LOCKA149", true);
  LockClick(w.state, "LOCKA149");
  // A144 lies above the peak efficiency A145, so the design point moves to the peak: A144 takes
  // 85.0 and A149 takes the peak flow. The locked design flow stays editable, while the efficiency
  // is disabled.
  EXPECT_EQ(w.state.form.Text("A144"), "85.0");
  EXPECT_EQ(w.state.form.Text("A149"), "60,000.00");
  EXPECT_FALSE(w.state.form.Field("A144").Enabled());
  EXPECT_TRUE(w.state.form.Field("A149").Enabled());

  w.state.form.SetChecked("LOCKA144", true);
  // Locking the efficiency instead swaps which of the two fields is editable.
  LockClick(w.state, "LOCKA144");
  EXPECT_TRUE(w.state.form.Field("A144").Enabled());
  EXPECT_FALSE(w.state.form.Field("A149").Enabled());
  EXPECT_TRUE(w.ui.Messages().empty());
}

TEST(HorizClick, RedrawsTheCurveWithoutRecalculating) {
  AdvancedPanel w;
  // The revision of the drive power series shows whether the power results were calculated again.
  const std::uint64_t drive = w.state.charts.SeriesOf("PowerChart1", "PowerRequired_Drive").Revision();
  const std::vector<ChartPoint> cubic = w.FanCurve();
  w.state.form.SetChecked("HORIZ", false);
  HorizClick(w.state);
  EXPECT_TRUE(w.ui.Messages().empty());
  ASSERT_EQ(w.FanCurve().size(), cubic.size());
  EXPECT_NE(w.FanCurve()[50].y, cubic[50].y);  // the parabola through the same points
  EXPECT_NEAR(w.FanCurve()[100].y, cubic[100].y, 1e-9);  // both pass the design point
  EXPECT_EQ(w.state.charts.SeriesOf("PowerChart1", "PowerRequired_Drive").Revision(), drive);
}

TEST(HorizClick, InvalidInputsKeepTheNewStateAndTheOldCurve) {
  AdvancedPanel w;
  w.state.form.SetChecked("HORIZ", false);
  HorizClick(w.state);
  const std::vector<ChartPoint> parabola = w.FanCurve();
  w.state.form.SetText("A152", w.state.form.Text("A149"));
  w.state.form.SetChecked("HORIZ", true);
  // The new checkbox state is kept, but the invalid curve is not redrawn, so the parabola stays.
  HorizClick(w.state);
  EXPECT_EQ(w.Keys(), std::vector<std::string>{"IDS_60"});
  EXPECT_TRUE(w.state.form.Checked("HORIZ"));
  EXPECT_EQ(w.FanCurve(), parabola);
}

TEST(AdvancedRestore, CancelChangesNothing) {
  AdvancedPanel w;
  w.state.form.SetText("A157", "1.00");
  // Cancel on the IDS_33 question leaves A157 as typed.
  w.ui.QueueAnswer(Button::Cancel);
  AdvancedRestoreClick(w.state);
  EXPECT_EQ(w.Keys(), std::vector<std::string>{"IDS_33"});
  EXPECT_EQ(w.state.form.Text("A157"), "1.00");
}

TEST(AdvancedRestore, RestoresTheDefaultCurveAroundTheDesignFlow) {
  AdvancedPanel w;
  // Point 1 is raised, the curve shape switched and the flow lock set first, so the restore has
  // something to undo.
  w.Leave("A155", FormatDisplayNumber(w.state.units, 2 * w.Value("A156"), 2));
  w.state.form.SetChecked("HORIZ", false);
  HorizClick(w.state);
  w.state.form.SetChecked("LOCKA149", true);
  LockClick(w.state, "LOCKA149");
  w.ui.Clear();

  w.ui.QueueAnswer(Button::Yes);
  AdvancedRestoreClick(w.state);
  // After Yes, HORIZ and LOCKA144 come back. A154 equals A159 at twice A153, A150 equals the
  // design flow A149, and A151 is half of it.
  EXPECT_EQ(w.Keys(), std::vector<std::string>{"IDS_33"});
  EXPECT_TRUE(w.state.form.Checked("HORIZ"));
  EXPECT_TRUE(w.state.form.Checked("LOCKA144"));
  EXPECT_TRUE(w.state.form.Field("A144").Enabled());
  EXPECT_EQ(w.state.form.Text("A154"), w.state.form.Text("A159"));
  EXPECT_NEAR(w.Value("A154"), 2 * w.Value("A153"), 0.01);
  EXPECT_EQ(w.state.form.Text("A150"), w.state.form.Text("A149"));
  EXPECT_NEAR(w.Value("A151"), 0.5 * w.Value("A150"), 0.01);
  // Point 1 is back at 1.2 x the design head: 4.8 in. wg at zero flow.
  ASSERT_FALSE(w.FanCurve().empty());
  EXPECT_NEAR(w.FanCurve().front().y, 1.2 * w.Value("A120"), 0.01);
}

}  // namespace
}  // namespace wattora
