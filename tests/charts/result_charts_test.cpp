/*
 * Tests the chart models that the Draw functions fill from the analysis results, with no Qt views
 * involved. The tests cover the duty bars and their warning colours, the drive and comparison
 * power and energy series, the payback line and its outlay-driven axis, and the years combo.
 * Further tests check the fan, pump and German titles and the graph page that a button opens for a
 * step. Each test builds its own StartedAnalysis or TestWindow, sets fields of the state, calls
 * the function under test and reads the charts back.
 */
#include "charts/result_charts.h"

#include <gtest/gtest.h>

#include <limits>

#include "charts/chart_fixtures.h"
#include "charts/graph_page.h"
#include "ui/form_language.h"
#include "ui/translation_table.h"

namespace wattora {
namespace {

using testing::StartedAnalysis;
using testing::TestWindow;

// Collects only the y values of a series, in point order.
std::vector<double> Ys(const ChartSeries& series) {
  std::vector<double> ys;
  for (const ChartPoint& p : series.Points()) ys.push_back(p.y);
  return ys;
}

TEST(DutyCharts, DefaultDutyCycleGivesTheBarsAtEveryTenPercent) {
  StartedAnalysis w;
  // The three duty charts carry the same 11 bars, one every ten percent of flow from 0 to 100. Bar
  // 3 therefore stands at x = 30.
  for (auto [chart, series] : {std::pair{"DutyChart", "DutySeries1"}, {"DutyCycleChart", "DutySeries2"},
                               {"DutyChart3", "DutySeries3"}}) {
    const ChartSeries& bars = w.state.charts.SeriesOf(chart, series);
    EXPECT_EQ(Ys(bars), (std::vector<double>{0, 0, 0, 5, 16, 23, 23, 21, 9, 3, 0})) << chart;
    ASSERT_EQ(bars.Points().size(), 11u);
    EXPECT_EQ(bars.Points()[3].x, 30);
    EXPECT_EQ(bars.Points().back().x, 100);
    const Chart& c = w.state.charts.Named(chart);
    EXPECT_EQ(c.Title, "Duty Cycle");
    EXPECT_EQ(c.Bottom.Title, "Flow (%)");
    EXPECT_EQ(c.Left.Title, "Time (%)");
  }
}

TEST(DutyCharts, PanelBarsTurnRedAndHatchedUntilTheSharesAddUpTo100) {
  TestWindow w;
  const ChartSeries& bars = w.state.charts.SeriesOf("DutyCycleChart", "DutySeries2");
  w.state.energy.Duty.DutyTotal = 95;
  DrawDutyCharts(w.state);
  // A total of 95 gives red 0xFF0000 with a diagonal cross fill. A total of exactly 100 gives blue
  // 0x0000FF with a solid fill.
  EXPECT_EQ(bars.Color(), 0xFF0000u);
  EXPECT_EQ(bars.Fill(), FillStyle::DiagonalCross);
  w.state.energy.Duty.DutyTotal = 100;
  DrawDutyCharts(w.state);
  EXPECT_EQ(bars.Color(), 0x0000FFu);
  EXPECT_EQ(bars.Fill(), FillStyle::Solid);
}

TEST(DutyCharts, TitlesFollowTheTranslatedCaptions) {
  TestWindow w;
  // Axis and chart titles are read from the form captions each time the charts are drawn.
  w.state.form.SetCaption("Flow_Word", "Volumenstrom (%)");
  w.state.form.SetCaption("GraphTab3", "Lastprofil");
  DrawDutyCharts(w.state);
  EXPECT_EQ(w.state.charts.Named("DutyChart").Bottom.Title, "Volumenstrom (%)");
  EXPECT_EQ(w.state.charts.Named("DutyChart3").Title, "Lastprofil");
}

SystemResult RampResult() {
  SystemResult r;
  // Power i is set to i for every flow step from 1 on. Step energy j is 1000 × (j + 1): 1000,
  // 2000, and so on.
  for (int i = 1; i < kFlowSteps; ++i) r.InputPower[i] = i;
  for (int j = 0; j < kDutySteps; ++j) r.StepEnergy[j] = 1000.0 * (j + 1);
  return r;
}

TEST(PowerCharts, DriveSeriesShowKilowattsAndStepEnergies) {
  TestWindow w;
  w.state.energy.Results.DriveResult = RampResult();
  DrawDriveCharts(w.state);
  const auto& power = w.state.charts.SeriesOf("PowerChart1", "PowerRequired_Drive").Points();
  ASSERT_EQ(power.size(), 101u);
  EXPECT_EQ(power[0], (ChartPoint{0, 0}));
  // The last point is power 100 × 0.746 = 74.6, so the series shows input power converted to
  // kilowatts.
  EXPECT_DOUBLE_EQ(power[100].y, 74.6);  // 100 HP x 0.746
  const auto& energy = w.state.charts.SeriesOf("PowerChart2", "PowerRequired_Anu_Drive").Points();
  ASSERT_EQ(energy.size(), 11u);
  EXPECT_EQ(energy[0], (ChartPoint{0, 0}));
  // The energy bars start with an origin point, so point k + 1 carries step energy k. Step 9 is
  // 10000, and it lands at x = 100.
  EXPECT_EQ(energy[10], (ChartPoint{100, 10000}));
  EXPECT_FALSE(w.state.CalcError);
}

TEST(PowerCharts, ComparisonSeriesAreTitledAfterTheSystemShown) {
  TestWindow w;
  w.state.form.SetCaption("SystemName", "Outlet Damper System");
  DrawComparisonCharts(w.state, RampResult());
  const Chart& energy = w.state.charts.Named("PowerChart2");
  // The series title is the SystemName caption with a trailing space.
  EXPECT_EQ(energy.SeriesNamed("PowerRequired_Anu_Compare").Title(), "Outlet Damper System ");
  EXPECT_EQ(w.state.charts.SeriesOf("PowerChart1", "PowerRequired_Compare").Title(), "Outlet Damper System ");
  // Point 5 carries step energy 4, which is 5000, at x = 50.
  EXPECT_EQ(energy.SeriesNamed("PowerRequired_Anu_Compare").Points()[5], (ChartPoint{50, 5000}));
}

TEST(PowerCharts, NonFiniteResultsNeverReachTheChart) {
  TestWindow w;
  DrawDriveCharts(w.state);
  const std::vector<ChartPoint> before = w.state.charts.SeriesOf("PowerChart1", "PowerRequired_Drive").Points();
  SystemResult bad = RampResult();
  // One infinite power value must set CalcError and leave the power series exactly as it was
  // before.
  bad.InputPower[40] = std::numeric_limits<double>::infinity();
  w.state.energy.Results.DriveResult = bad;
  DrawDriveCharts(w.state);
  EXPECT_TRUE(w.state.CalcError);
  EXPECT_EQ(w.state.charts.SeriesOf("PowerChart1", "PowerRequired_Drive").Points(), before);
  // The energy bars were finite and are drawn.
  EXPECT_EQ(w.state.charts.SeriesOf("PowerChart2", "PowerRequired_Anu_Drive").Points().size(), 11u);
}

TEST(PaybackChart, SavingsAxisStartsTenPercentBelowAnInitialOutlay) {
  struct Case {
    double yearZero;
    bool automatic;
    double minimum;
  };
  // -15000 gives -16500; a positive start (incentive above the extra cost) or 0 leaves the
  // axis fully automatic.
  for (const Case c : {Case{-15000, false, -16500}, Case{2000, true, 0}, Case{0, true, 0}}) {
    TestWindow w;
    auto& savings = w.state.energy.Costs.CumulativeSavings;
    for (int year = 0; year < 6; ++year) savings[year] = c.yearZero + 5000.0 * year;
    DrawPaybackChart(w.state);
    const Chart& chart = w.state.charts.Named("PayBackChart1");
    EXPECT_EQ(chart.Left.AutomaticMinimum, c.automatic) << c.yearZero;
    EXPECT_TRUE(chart.Left.AutomaticMaximum) << c.yearZero;
    if (!c.automatic) {
      EXPECT_DOUBLE_EQ(chart.Left.Minimum, c.minimum);
    }
    const ChartSeries& line = chart.SeriesNamed("PaybackChart");
    ASSERT_EQ(line.Points().size(), 6u);
    // Six points for years 0 to 5. Year 5 is yearZero + 25000.
    EXPECT_EQ(line.Points()[5], (ChartPoint{5, c.yearZero + 25000}));
    // PayBackNull is a flat zero line across the same six years.
    EXPECT_EQ(Ys(chart.SeriesNamed("PayBackNull")), std::vector<double>(6, 0));
  }
}

TEST(PaybackChart, AutomaticAxisAfterAnOutlayIsAutomaticAgain) {
  TestWindow w;
  auto& savings = w.state.energy.Costs.CumulativeSavings;
  savings[0] = -15000;
  DrawPaybackChart(w.state);
  savings[0] = 2000;
  DrawPaybackChart(w.state);
  // Redrawing after a positive start returns the minimum to automatic, even though a fixed minimum
  // was set before.
  EXPECT_TRUE(w.state.charts.Named("PayBackChart1").Left.AutomaticMinimum);
}

TEST(YearsCombo, ChoiceLimitsTheYearsShown) {
  TestWindow w;
  const Chart& chart = w.state.charts.Named("PayBackChart1");
  EXPECT_EQ(w.state.form.Combo("YearsCombo").Items()[1], "2 Years");
  // Before any choice, the bottom axis maximum is 5 years.
  EXPECT_EQ(chart.Bottom.Maximum, 5);
  YearsComboChange(w.state, 1);
  EXPECT_FALSE(chart.Bottom.AutomaticMaximum);
  EXPECT_EQ(chart.Bottom.Maximum, 2);
  EXPECT_EQ(w.state.form.Combo("YearsCombo").Index(), 1);
  // An index with no combo entry leaves both the axis and the choice unchanged.
  YearsComboChange(w.state, 7);  // no such entry
  EXPECT_EQ(chart.Bottom.Maximum, 2);
}

TEST(ApplicationTitles, FanAndPumpTextsDifferWhereTheyShould) {
  StartedAnalysis fan(ApplicationKind::Fan);
  StartedAnalysis pump(ApplicationKind::Pump);
  const Form& f = fan.state.form;
  const Form& p = pump.state.form;
  const ChartSet& fc = fan.state.charts;
  const ChartSet& pc = pump.state.charts;

  EXPECT_EQ(fc.Named("Chart1").Title, "Fan and Control Curve Data");
  EXPECT_EQ(pc.Named("Chart2").Title, "Pump and Control Curve Data");
  EXPECT_EQ(f.LabelNamed("GraphTab4").Caption(), "Fan and Control Curve Data");
  EXPECT_EQ(pc.Named("ControlChart2").Title, "Pump and Control Curve Data");
  EXPECT_EQ(fc.SeriesOf("Chart2", "PointSeries5A").Title(), "Fan");
  EXPECT_EQ(pc.SeriesOf("CurveChart", "PointSeries2").Title(), "Pump");
  EXPECT_EQ(f.LabelNamed("Advanced_Label").Caption(), "Fan Curve Data");
  EXPECT_EQ(p.LabelNamed("Curve_Eff").Caption(), "Pump Curve");
  EXPECT_EQ(f.LabelNamed("Label20").Caption(), "Fan curve point 1:");
  EXPECT_EQ(p.LabelNamed("Label10").Caption(), "Pump curve point 2:");
  EXPECT_EQ(f.ChoiceNamed("HORIZ").Caption(), "The fan curve at point 1 is horizontal");
  EXPECT_EQ(p.ChoiceNamed("HORIZ").Caption(), "The pump curve at point 1 is horizontal");
  EXPECT_EQ(f.ChoiceNamed("R4").Caption(), "Outlet Dampers");
  EXPECT_EQ(p.ChoiceNamed("R4").Caption(), "Throttling Valve");
  EXPECT_TRUE(f.ChoiceNamed("R5").Visible());
  EXPECT_FALSE(p.ChoiceNamed("R5").Visible());
  // The R4 choice is placed lower in a fan analysis than in a pump analysis, because the fan one
  // shows R5 as well.
  EXPECT_EQ(f.ChoiceNamed("R4").Top(), 200);
  EXPECT_EQ(p.ChoiceNamed("R4").Top(), 160);

  // The pressure or head unit on every curve chart's left axis.
  const std::string fanUnit(UnitCaptionAt(UnitKind::FanPressure, 0));
  const std::string pumpUnit(UnitCaptionAt(UnitKind::PumpHead, 0));
  for (const char* chart : {"CurveChart", "Chart1", "Chart2", "ControlChart2"}) {
    EXPECT_EQ(fc.Named(chart).Left.Title, fanUnit) << chart;
    EXPECT_EQ(pc.Named(chart).Left.Title, pumpUnit) << chart;
  }
  EXPECT_EQ(fc.Named("PayBackChart1").Left.Title, "Savings ($)");
  EXPECT_EQ(fc.Named("PowerChart2").Title, "Annual Energy Required");
}

TEST(ApplicationTitles, InGermanTheSurgeLineDutyChartsHintAndMenuItemsReadGerman) {
  TestWindow w;
  // German is switched on only while the captions are translated and the fan titles are set. The
  // active language is then put back to 0, so later tests run in the default language.
  SetActiveLanguage(1);
  TranslateFormCaptions(w.state.form, TextTable::MainWindow);
  SetFanTitles(w.state);
  SetActiveLanguage(0);
  const ChartSet& charts = w.state.charts;
  // Only the CurveChart surge title gets a trailing space; the other three charts' surge titles
  // have none.
  EXPECT_EQ(charts.Named("CurveChart").SeriesNamed("SurgeSeries3").Title(), "Pumpgrenze ");
  for (const auto& [chart, series] : {std::pair{"Chart1", "SurgeSeries1"}, std::pair{"Chart2", "SurgeSeries2"},
                                      std::pair{"ControlChart2", "SurgeSeries4"}}) {
    EXPECT_EQ(charts.Named(chart).SeriesNamed(series).Title(), "Pumpgrenze") << chart;
  }
  for (const char* chart : {"DutyChart", "DutyCycleChart", "DutyChart3"}) {
    EXPECT_EQ(charts.Named(chart).Title, "Lastprofil") << chart;
  }
  EXPECT_EQ(w.state.form.Combo("YearsCombo").Hint(), "Gr\u00F6\u00DFten Bereich w\u00E4hlen");
  EXPECT_EQ(w.state.form.MenuItemNamed("SaveAs").Caption(), "Analyse speichern unter...");
  EXPECT_EQ(w.state.form.MenuItemNamed("AboutItem").Caption(), "Info / Kontakt");
  // HIS1 keeps its English caption, because history items are set at run time and never
  // translated.
  EXPECT_EQ(w.state.form.MenuItemNamed("HIS1").Caption(), "Analysis 1");  // set at run time, never translated
}

TEST(ApplicationTitles, PumpAnalysisTurnsInletGuideVanesIntoTheThrottlingValve) {
  StartedAnalysis w(ApplicationKind::Fan);
  // R5 is checked in a fan analysis before the analysis becomes a pump, so SetPumpTitles must move
  // the choice to R4.
  w.state.form.SetChecked("R5", true);
  w.state.record.Application = ApplicationKind::Pump;
  SetPumpTitles(w.state);
  EXPECT_TRUE(w.state.form.Checked("R4"));
  EXPECT_FALSE(w.state.form.Checked("R5"));
}

TEST(ApplicationTitles, UnitIndexOutsideTheListAndThePaybackYearsTitle) {
  TestWindow w;
  Chart& curve = w.state.charts.Named("CurveChart");
  Chart& payback = w.state.charts.Named("PayBackChart1");
  curve.SetAxisTitle(&Chart::Left, "before");
  payback.SetAxisTitle(&Chart::Bottom, "before");
  // Index 6 lies outside the pump head units 0 to 5, so the pump titles leave both axis titles
  // unchanged.
  w.state.units.PumpPressureUnit = 6;
  SetPumpTitles(w.state);
  EXPECT_EQ(curve.Left.Title, "before");  // a pump head index outside 0 to 5 changes nothing
  EXPECT_EQ(payback.Bottom.Title, "before");

  // With fan pressure index 5, the fan titles set the left axis to the caption of unit 0 and the
  // payback bottom axis to "Years".
  w.state.units.FanPressureUnit = 5;
  SetFanTitles(w.state);
  EXPECT_EQ(curve.Left.Title, UnitCaptionAt(UnitKind::FanPressure, 0));
  EXPECT_EQ(payback.Bottom.Title, "Years");
}

TEST(GraphPage, OpensAtTheTabThatFitsTheButtonAndTheStep) {
  struct Case {
    int page;
    GraphButton button;
    int tab;
  };
  // The tab depends on the calculation page and the button. On page 3, power opens tab 0 and
  // annual energy tab 1. On page 4, every button shown opens tab 2. On page 5, Graphs opens tab 0.
  const Case cases[] = {{3, GraphButton::AnnualEnergyGraphs, 1}, {3, GraphButton::PowerGraphs, 0},
                        {4, GraphButton::PaybackGraph, 2},       {4, GraphButton::AnnualEnergyGraphs, 2},
                        {5, GraphButton::Graphs, 0},             {4, GraphButton::Graphs, 2}};
  for (const Case& c : cases) {
    TestWindow w;
    Form& form = w.state.form;
    form.SetVisible("MainMenuScreen", false);
    form.SetVisible("StepsScreen", true);
    form.Pages("CalcPanel").SetActivePage(c.page);
    OpenGraphPage(w.state, c.button);
    EXPECT_EQ(form.Pages("GraphControl").ActivePage(), c.tab) << c.page << " " << int(c.button);
    EXPECT_TRUE(form.Visible("GraphPanel"));
    EXPECT_TRUE(form.Visible("GraphsScreen"));
    EXPECT_FALSE(form.Pages("CalcPanel").Visible());
    EXPECT_FALSE(form.Visible("StepsScreen"));

    // Going back hides the graph screens and returns to the same calculation page that was active
    // before.
    GraphPageGoBackClick(w.state);
    EXPECT_FALSE(form.Visible("GraphPanel"));
    EXPECT_FALSE(form.Visible("GraphsScreen"));
    EXPECT_TRUE(form.Pages("CalcPanel").Visible());
    EXPECT_TRUE(form.Visible("StepsScreen"));
    EXPECT_EQ(form.Pages("CalcPanel").ActivePage(), c.page);
  }
}

}  // namespace
}  // namespace wattora
