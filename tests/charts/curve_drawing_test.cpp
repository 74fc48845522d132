/*
 * Tests that DrawCurveCharts fills the control, fan and surge series of the four curve charts from
 * a fan analysis's curve model and form, and that ResetCurveTracking empties them again.
 * DefaultFanCurve builds one window state that every test starts from, and SetRange moves the
 * drawn flow range. The tests check point counts, end values, axis settings, messages, CalcError
 * and SurgePressure. The last tests compare a redrawn state against a fresh one through Take, so a
 * drawing must give the same result whether or not it follows an earlier one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "analysis/unit_labels.h"
#include "charts/chart_names.h"
#include "charts/curve_charts.h"
#include "test_support.h"

namespace wattora {
namespace {

// A fan analysis in cfm and in. wg whose curve model is the default curve of the worked
// example of curve construction: 6362 x 0.85 x 50 HP / 4 in. wg = 67596.25 cfm design flow,
// h(q) = 1.2 - 0.1 q^2 - 0.1 q^3, used from 0 to twice the design flow (135192.5 cfm).
struct DefaultFanCurve : testing::TestWindow {
  // The form holds a design head of 4.00 in A120 and a set point of 0.80 in A121, which the later
  // tests rely on; the flow label caption makes the axis titles read "Flow (cfm)".
  DefaultFanCurve() {
    state.record.Application = ApplicationKind::Fan;
    state.form.SetText("A120", "4.00");
    state.form.SetText("A121", "0.80");
    state.form.SetText("A123", "0.40");
    state.form.SetCaption(UnitLabelName("A152"), "cfm");
    CurveModel& m = state.curve.Model;
    m.DesignFlow = 67596.25;
    // With these coefficients h(1) = 1.2 - 0.1 - 0.1 = 1, so the design flow meets the curve at
    // the design head, and h(2) = 1.2 - 0.4 - 0.8 = 0, so the curve ends at zero head.
    m.A_Horiz = -0.1, m.B_Horiz = -0.1, m.C_Horiz = 0, m.D_Horiz = 1.2;
    SetRange(0, 135192.5);
  }
  void SetRange(double start, double end) {
    CurveModel& m = state.curve.Model;
    m.CurveStartFlow = start;
    m.CurveEndFlow = end;
    // CurveStart is the start flow as a fraction of the design flow; SetRange keeps the three
    // fields consistent, while some change cases further down alter only one of them.
    m.CurveStart = start / m.DesignFlow;
  }
  const ChartSeries& Series(std::string_view chart, std::string_view series) const {
    return state.charts.SeriesOf(chart, series);
  }
};

TEST(CurveDrawing, DefaultCurveFillsEveryChartFromZeroToTwiceTheDesignFlow) {
  DefaultFanCurve w;
  DrawCurveCharts(w.state);
  EXPECT_FALSE(w.state.CalcError);
  EXPECT_TRUE(w.ui.Messages().empty());

  // The percent charts put one point at each whole percent from 0 to 200, which makes 201 points,
  // with head 4 x h: 4 x 1.2 = 4.8 at 0 % and 0 at 200 %.
  for (auto [chart, series] : {std::pair{"CurveChart", "PointSeries2"}, {"ControlChart2", "PointSeries4"}}) {
    const auto& points = w.Series(chart, series).Points();
    ASSERT_EQ(points.size(), 201u) << chart;
    EXPECT_EQ(points.front(), (ChartPoint{0, 4.8}));
    EXPECT_EQ(points.back().x, 200);
    EXPECT_NEAR(points.back().y, 0, 1e-9);
  }
  // In the flow charts, point 100 sits at the design flow, where h(1) = 1 gives the 4 in. wg
  // design head.
  for (auto [chart, series] : {std::pair{"Chart1", "PointSeries2A"}, {"Chart2", "PointSeries5A"}}) {
    const auto& points = w.Series(chart, series).Points();
    ASSERT_EQ(points.size(), 201u) << chart;
    EXPECT_DOUBLE_EQ(points[100].x, 67596.25);
    EXPECT_NEAR(points[100].y, 4, 1e-9);
    EXPECT_DOUBLE_EQ(points.back().x, 135192.5);
  }
  // The flow axis of Chart1 is fixed to end at the curve's end flow rather than being scaled
  // automatically.
  const Chart& advanced = w.state.charts.Named("Chart1");
  EXPECT_FALSE(advanced.Bottom.AutomaticMaximum);
  EXPECT_DOUBLE_EQ(advanced.Bottom.Maximum, 135192.5);
  EXPECT_EQ(advanced.Bottom.Title, "Flow (cfm)");
  EXPECT_EQ(w.state.charts.Named("Chart2").Bottom.Title, "Flow (cfm)");

  // Start point 0: the surge line is 200 steps at the origin besides its first point.
  for (auto [chart, series] : {std::pair{"Chart1", "SurgeSeries1"}, {"Chart2", "SurgeSeries2"},
                               {"CurveChart", "SurgeSeries3"}, {"ControlChart2", "SurgeSeries4"}}) {
    EXPECT_EQ(w.Series(chart, series).Points().size(), 201u) << series;
  }
  EXPECT_EQ(w.state.SurgePressure, 4);

  // The control curve is drawn red with width 2, and the fan curve in ControlChart2 is drawn blue.
  const ChartSeries& control = w.Series("CurveChart", "PointSeries1");
  EXPECT_EQ(control.Color(), 0xFF0000u);
  EXPECT_EQ(control.Width(), 2);
  EXPECT_EQ(w.Series("ControlChart2", "PointSeries4").Color(), 0x0000FFu);
}

// The control curve keeps its 0 to 110 % span even when the range is narrowed; from the 0.8 set
// point it rises by (4 - 0.8) q^2, so at 110 % it reaches 0.8 + 3.2 x 1.21.
TEST(CurveDrawing, ControlCurveAlwaysSpansZeroTo110Percent) {
  DefaultFanCurve w;
  w.SetRange(30000, 40000);
  DrawCurveCharts(w.state);
  const auto& percent = w.Series("CurveChart", "PointSeries1").Points();
  ASSERT_EQ(percent.size(), 111u);
  EXPECT_EQ(percent.front(), (ChartPoint{0, 0.8}));
  EXPECT_EQ(percent.back().x, 110);
  EXPECT_NEAR(percent.back().y, 0.8 + 3.2 * 1.21, 1e-9);
  const auto& flow = w.Series("Chart1", "PointSeries1A").Points();
  ASSERT_EQ(flow.size(), 111u);
  EXPECT_NEAR(flow.back().x, 1.1 * 67596.25, 1e-6);
  // The fan curve only within the range: 30000 / 67596.25 = 44.4 % to 59.2 %.
  const auto& fan = w.Series("CurveChart", "PointSeries2").Points();
  ASSERT_FALSE(fan.empty());
  // 44.4 % rounds up to 45, the first whole percent inside the range, and 59.2 % rounds down to
  // 59, the last.
  EXPECT_EQ(fan.front().x, 45);
  EXPECT_EQ(fan.back().x, 59);
}

// h(0.5) = 1.2 - 0.025 - 0.0125 = 1.1625, and 4 x 1.1625 = 4.65. The surge line has its first
// point plus 150 steps, one for each percent from 50 to 200.
TEST(CurveDrawing, StartPointAtHalfTheDesignFlowEndsTheSurgeLineOnTheCurve) {
  DefaultFanCurve w;
  w.SetRange(67596.25 / 2, 135192.5);
  DrawCurveCharts(w.state);
  const auto& surge = w.Series("CurveChart", "SurgeSeries3").Points();
  ASSERT_EQ(surge.size(), 151u);
  EXPECT_NEAR(surge.back().x, 50, 1e-9);
  EXPECT_NEAR(surge.back().y, 4.65, 1e-9);
  const auto& surgeFlow = w.Series("Chart1", "SurgeSeries1").Points();
  EXPECT_NEAR(surgeFlow.back().x, 67596.25 / 2, 1e-6);
  EXPECT_NEAR(w.state.SurgePressure, 4.65, 1e-9);
  EXPECT_EQ(w.Series("CurveChart", "PointSeries2").Points().front().x, 50);
}

TEST(CurveDrawing, SurgePressureKeepsItsValueWithoutSurgeSteps) {
  struct Case {
    ApplicationKind kind;
    double start;  // in design flows
  };
  // Twice the design flow leaves no step; a pump with start 0 has no surge pressure.
  for (const Case c : {Case{ApplicationKind::Fan, 2.0}, Case{ApplicationKind::Pump, 0}}) {
    DefaultFanCurve w;
    w.state.record.Application = c.kind;
    w.SetRange(c.start * 67596.25, 135192.5);
    w.state.SurgePressure = 1.25;
    DrawCurveCharts(w.state);
    EXPECT_EQ(w.state.SurgePressure, 1.25);
    if (c.start > 0) {
      EXPECT_EQ(w.Series("Chart2", "SurgeSeries2").Points(), (std::vector<ChartPoint>{{0, 0}}));
    }
  }
}

// A set point of 5.00 is above the 4.00 design head, so it is lowered to the design head, written
// back into the form, and reported once as IDS_15.
TEST(CurveDrawing, SetPointAboveDesignHeadIsCorrectedWithAMessage) {
  DefaultFanCurve w;
  w.state.form.SetText("A121", "5.00");
  DrawCurveCharts(w.state);
  ASSERT_EQ(w.ui.Messages().size(), 1u);
  EXPECT_EQ(w.ui.Messages()[0].key, "IDS_15");
  EXPECT_EQ(w.state.form.Text("A121"), "4.00");
  EXPECT_EQ(w.state.curve.Model.SetPointHead, 4);
  EXPECT_EQ(w.Series("CurveChart", "PointSeries1").Points().front().y, 4);
}

// Pressure unit 2 is Pa. The Pa inputs come back as about 4 in. wg in the model, and the head
// drawn at the design flow appears in Pa again.
TEST(CurveDrawing, ShowsValuesInTheUsersUnits) {
  DefaultFanCurve w;
  w.state.units.FanPressureUnit = 2;  // Pa
  w.state.form.SetText("A120", "996.33");
  w.state.form.SetText("A121", "199.27");
  DrawCurveCharts(w.state);
  const double designHead = w.state.curve.Model.DesignHead;  // back in in. wg
  EXPECT_NEAR(designHead, 4, 1e-4);
  const auto& fan = w.Series("CurveChart", "PointSeries2").Points();
  ASSERT_EQ(fan.size(), 201u);
  EXPECT_NEAR(fan[100].y, 996.33, 1e-6);
}

// Without an analysis nothing is drawn, and even the set point above the design head raises no
// message.
TEST(CurveDrawing, NothingIsDrawnWithoutAnAnalysis) {
  DefaultFanCurve w;
  w.state.record.Application = ApplicationKind::None;
  w.state.form.SetText("A121", "5.00");
  DrawCurveCharts(w.state);
  EXPECT_TRUE(w.ui.Messages().empty());
  EXPECT_TRUE(w.Series("CurveChart", "PointSeries1").Points().empty());
  EXPECT_TRUE(w.Series("CurveChart", "PointSeries2").Points().empty());
}

// The huge cubic coefficient makes the heads overflow. The drawing sets CalcError, keeps only the
// finite points found before the overflow, and stops before the surge line, so SurgePressure is
// left unchanged.
TEST(CurveDrawing, ArithmeticFaultSetsCalcErrorAndKeepsOnlyFinitePoints) {
  DefaultFanCurve w;
  w.state.curve.Model.A_Horiz = 1e308;  // the cubic overflows beyond about 121 %
  w.SetRange(0, 1e9);
  w.state.SurgePressure = 1.25;
  DrawCurveCharts(w.state);
  EXPECT_TRUE(w.state.CalcError);
  const auto& fan = w.Series("CurveChart", "PointSeries2").Points();
  ASSERT_FALSE(fan.empty());
  EXPECT_LT(fan.size(), 801u);
  for (const ChartPoint& p : fan) EXPECT_TRUE(std::isfinite(p.y));
  // The drawing ended before the surge line.
  EXPECT_TRUE(w.Series("CurveChart", "SurgeSeries3").Points().empty());
  EXPECT_EQ(w.state.SurgePressure, 1.25);
}

// The surge series are switched active first, so the reset has to hide them; twelve series means
// four charts with three series each.
TEST(CurveDrawing, ResetClearsAllTwelveSeriesAndHidesTheSurgeLines) {
  DefaultFanCurve w;
  DrawCurveCharts(w.state);
  for (auto [chart, series] : {std::pair{"Chart1", "SurgeSeries1"}, {"CurveChart", "SurgeSeries3"}}) {
    w.state.charts.SeriesOf(chart, series).SetActive(true);
  }
  // The tracking fields are given non-default values so the test can see the reset restore them.
  w.state.curve.CurveDefaultsPending = false;
  w.state.curve.LastPeakEffText = "85.0";
  ResetCurveTracking(w.state);

  int cleared = 0;
  w.state.charts.ForEach([&](const std::string& name, const Chart& chart) {
    if (name != "CurveChart" && name != "ControlChart2" && name != "Chart1" && name != "Chart2") return;
    for (const auto& [seriesName, series] : chart.Series) {
      EXPECT_TRUE(series.Points().empty()) << seriesName;
      if (seriesName.starts_with("Surge")) {
        EXPECT_FALSE(series.Active()) << seriesName;
      }
      ++cleared;
    }
  });
  EXPECT_EQ(cleared, 12);
  EXPECT_TRUE(w.state.curve.CurveDefaultsPending);
  EXPECT_EQ(w.state.curve.LastDesignHead, -1.0);
  EXPECT_TRUE(w.state.curve.LastPeakEffText.empty());
}

// What the curve charts show after a drawing.
struct Drawn {
  // One point list per series, in the order Take visits them, so a different order also counts as
  // a difference.
  std::vector<std::vector<ChartPoint>> series;
  ChartAxis advancedFlowAxis;
  double surgePressure = 0;
  bool calcError = false;
  friend bool operator==(const Drawn&, const Drawn&) = default;
};

// Collects the control, fan and surge series of each chart in kCurveCharts, plus the advanced
// chart's flow axis and the two state values that a drawing may change.
Drawn Take(const MainWindowState& state) {
  Drawn drawn;
  for (const CurveChartNames& names : kCurveCharts) {
    for (std::string_view series : {names.control, names.fan, names.surge}) {
      drawn.series.push_back(state.charts.SeriesOf(names.chart, series).Points());
    }
  }
  drawn.advancedFlowAxis = state.charts.Named(kAdvancedCurveChart.chart).Bottom;
  drawn.surgePressure = state.SurgePressure;
  drawn.calcError = state.CalcError;
  return drawn;
}

// A drawing keeps the points it finds only when they were drawn from the same inputs: after
// any change of what the points depend on, or of the series themselves, it draws what a first
// drawing would.
TEST(CurveDrawing, DrawsAfterAChangeAsIfItWereTheFirstDrawing) {
  struct Case {
    const char* what;
    std::function<void(DefaultFanCurve&)> change;
  };
  // Each case changes a single input, series or axis that the drawing depends on; the last cases
  // disturb the charts or the state directly instead of the inputs.
  const Case cases[] = {
      {"curve form",
       [](DefaultFanCurve& w) { w.state.form.SetChecked("HORIZ", !w.state.form.Checked("HORIZ")); }},
      {"coefficient A", [](DefaultFanCurve& w) { w.state.curve.Model.A_Horiz = -0.2; }},
      {"coefficient B", [](DefaultFanCurve& w) { w.state.curve.Model.B_Horiz = -0.05; }},
      {"coefficient C", [](DefaultFanCurve& w) { w.state.curve.Model.C_Horiz = 0.05; }},
      {"surge start alone", [](DefaultFanCurve& w) { w.state.curve.Model.CurveStart = 0.3; }},
      {"curve end alone", [](DefaultFanCurve& w) { w.state.curve.Model.CurveEndFlow = 90000; }},
      {"curve start flow alone",
       [](DefaultFanCurve& w) { w.state.curve.Model.CurveStartFlow = 10000; }},
      {"curve range", [](DefaultFanCurve& w) { w.SetRange(20000, 100000); }},
      {"design flow", [](DefaultFanCurve& w) { w.state.curve.Model.DesignFlow = 50000; }},
      {"design head", [](DefaultFanCurve& w) { w.state.form.SetText("A120", "5.00"); }},
      {"set point", [](DefaultFanCurve& w) { w.state.form.SetText("A121", "0.50"); }},
      {"flow unit", [](DefaultFanCurve& w) { w.state.units.FanFlowUnit = 1; }},
      {"pressure unit", [](DefaultFanCurve& w) { w.state.units.FanPressureUnit = 2; }},
      // (With a start above 0 %, for without one a pump's surge line leaves the surge pressure
      // as it was.)
      {"pump analysis", [](DefaultFanCurve& w) {
         w.state.record.Application = ApplicationKind::Pump;
         w.SetRange(20000, 100000);
       }},
      {"series cleared", [](DefaultFanCurve& w) { ResetCurveTracking(w.state); }},
      {"one series refilled", [](DefaultFanCurve& w) {
         const ChartPoint point{1, 2};
         w.state.charts.SeriesOf("Chart2", "SurgeSeries2").Replace({&point, 1});
       }},
      {"flow axis",
       [](DefaultFanCurve& w) { w.state.charts.Named("Chart1").SetAxis(&Chart::Bottom, {}); }},
      {"surge pressure", [](DefaultFanCurve& w) { w.state.SurgePressure = 99; }},
  };
  // Each case is applied once after a first drawing and once to a fresh window, and then both are
  // drawn; equal results mean that nothing kept from the first drawing survives the change.
  for (const Case& c : cases) {
    DefaultFanCurve drawnBefore;
    DrawCurveCharts(drawnBefore.state);
    c.change(drawnBefore);
    DrawCurveCharts(drawnBefore.state);
    DefaultFanCurve fresh;
    c.change(fresh);
    DrawCurveCharts(fresh.state);
    EXPECT_TRUE(Take(drawnBefore.state) == Take(fresh.state)) << c.what;
  }
}

// Clearing CalcError and redrawing from the same inputs must raise the error again rather than
// reuse the points of the failed drawing.
TEST(CurveDrawing, AFailedDrawingFailsAgainFromTheSameInputs) {
  DefaultFanCurve w;
  w.state.curve.Model.A_Horiz = 1e308;
  DrawCurveCharts(w.state);
  ASSERT_TRUE(w.state.CalcError);
  w.state.CalcError = false;
  DrawCurveCharts(w.state);
  EXPECT_TRUE(w.state.CalcError);
}

}  // namespace
}  // namespace wattora
