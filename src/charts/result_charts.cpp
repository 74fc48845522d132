/*
 * Fills the main window's result charts from the energy calculation's state: duty-cycle bars,
 * drive and comparison power lines and annual-energy bars, the payback line, and the payback
 * chart's year axis. RecalculationCharts comes from state.handlers.Get with the state. It binds
 * references to the labels and series each recalculation redraws, and reserves their capacity in
 * its constructor. Power and energy series go through Refill, which sets state.CalcError and
 * leaves the series untouched on any non-finite point; the payback chart makes the same check
 * itself. DutySharesChart builds a separate chart that copies the duty page's look without
 * touching the form's charts.
 */
#include "charts/result_charts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "charts/chart_names.h"
#include "charts/chart_style.h"

namespace wattora {
namespace {

// True when every point's x and y are finite, meaning neither NaN nor infinite; an empty span
// gives true, as std::all_of does.
bool AllFinite(std::span<const ChartPoint> points) {
  return std::all_of(points.begin(), points.end(), [](const ChartPoint& point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
  });
}

// A series is refilled only with finite points; otherwise it keeps what it showed and the
// calculation counts as failed.
void Refill(MainWindowState& state, ChartSeries& series, std::span<const ChartPoint> points) {
  if (!AllFinite(points)) {
    state.CalcError = true;
    return;
  }
  series.Replace(points);
}

// Bars: a zero bar at 0 % flow, then one per duty-cycle step at 10 ... 100 %.
using StepBarPoints = std::array<ChartPoint, kDutySteps + 1>;
template <typename Values>
StepBarPoints StepBars(const Values& values, double scale = 1) {
  // Value-initialized, so bars[0] stays {0, 0}, which is the zero bar at 0 % flow.
  StepBarPoints bars{};
  for (int step = 0; step < kDutySteps; ++step) {
    // Step s lands at index s + 1 with x = (s + 1) * kBarSpacing; for example step 0 fills bars[1]
    // at x = kBarSpacing. `values` must hold at least kDutySteps entries.
    bars[step + 1] = {(step + 1) * kBarSpacing, scale * values[static_cast<std::size_t>(step)]};
  }
  return bars;
}

// Input power at 0 ... 100 % flow in kW.
using PowerLinePoints = std::array<ChartPoint, kFlowSteps>;
PowerLinePoints PowerLine(const SystemResult& result) {
  PowerLinePoints line{};
  for (int flow = 0; flow < kFlowSteps; ++flow) {
    // x is the flow index itself (0, 1, 2, ...), and y is InputPower multiplied by
    // kKilowattsPerHorsepower.
    line[flow] = {double(flow),
                  kKilowattsPerHorsepower * result.InputPower[static_cast<std::size_t>(flow)]};
  }
  return line;
}

std::string_view Caption(const MainWindowState& state, std::string_view label) {
  return state.form.LabelNamed(label).Caption();
}

// The charts the recalculation fills on every run, with the captions they take titles from.
struct RecalculationCharts {
  // The references bind once to the form's labels and series, so the draw functions read the
  // captions as they are at draw time. The reserved sizes match StepBarPoints (kDutySteps + 1) and
  // PowerLinePoints (kFlowSteps).
  explicit RecalculationCharts(MainWindowState& state)
      : flowWord(state.form.LabelNamed(kFlowWordLabel)),
        dutyTab(state.form.LabelNamed(kGraphTabLabels[kDutyTab])),
        timeWord(state.form.LabelNamed(kTimeWordLabel)),
        dutyPanelBars(state.charts.SeriesOf(kDutyPanelChart.chart, kDutyPanelChart.series)),
        drivePower(state.charts.SeriesOf(kPowerChart, kPowerDriveSeries)),
        driveEnergy(state.charts.SeriesOf(kEnergyChart, kEnergyDriveSeries)) {
    for (std::size_t i = 0; i < kDutyCharts.size(); ++i) {
      Chart& chart = state.charts.Named(kDutyCharts[i].chart);
      dutyCharts[i] = {&chart, &chart.SeriesNamed(kDutyCharts[i].series)};
      dutyCharts[i].bars->Reserve(kDutySteps + 1);
    }
    drivePower.Reserve(kFlowSteps);
    driveEnergy.Reserve(kDutySteps + 1);
  }

  // Pairs a chart with its bar series so its titles and bars are set together; these are pointers
  // because the array is default-initialized before the constructor loop fills it.
  struct DutyChart {
    Chart* chart;
    ChartSeries* bars;
  };
  std::array<DutyChart, kDutyCharts.size()> dutyCharts{};
  const Label& flowWord;
  const Label& dutyTab;
  const Label& timeWord;
  ChartSeries& dutyPanelBars;
  ChartSeries& drivePower;
  ChartSeries& driveEnergy;
};

}  // namespace

void DrawDutyCharts(MainWindowState& state) {
  RecalculationCharts& c = state.handlers.Get<RecalculationCharts>(state);
  const DutyCycle& duty = state.energy.Duty;
  const StepBarPoints bars = StepBars(duty.DutyShare);
  // Every duty chart gets the same bars and takes its titles from the current captions.
  for (const RecalculationCharts::DutyChart& chart : c.dutyCharts) {
    chart.chart->SetAxisTitle(&Chart::Bottom, c.flowWord.Caption());
    chart.chart->SetTitle(c.dutyTab.Caption());
    chart.chart->SetAxisTitle(&Chart::Left, c.timeWord.Caption());
    chart.bars->Replace(bars);
  }
  // This is an exact comparison: a total of 99.9 gets the incomplete colour and the diagonal-cross
  // fill.
  const bool complete = duty.DutyTotal == 100;
  c.dutyPanelBars.SetColor(complete ? kDutyCompleteColor : kDutyIncompleteColor);
  c.dutyPanelBars.SetFill(complete ? FillStyle::Solid : FillStyle::DiagonalCross);
}

Chart DutySharesChart(const MainWindowState& state, const std::array<double, kDutySteps>& shares) {
  const Chart& page = state.charts.Named(kDutyPanelChart.chart);
  const ChartSeries& pageBars = page.SeriesNamed(kDutyPanelChart.series);
  Chart chart;
  chart.Title = page.Title;
  chart.Bottom = page.Bottom;
  chart.Left = page.Left;
  chart.Legend = page.Legend;
  ChartSeries& bars = chart.AddSeries(std::string(kDutyPanelChart.series), SeriesKind::Bar);
  bars.SetTitle(pageBars.Title());
  bars.SetWidth(pageBars.Width());
  // The colour and fill are fixed to the complete look, whatever the page's bars currently show.
  bars.SetColor(kDutyCompleteColor);
  bars.SetFill(FillStyle::Solid);
  bars.Replace(StepBars(shares));
  return chart;
}

void DrawDriveCharts(MainWindowState& state) {
  RecalculationCharts& c = state.handlers.Get<RecalculationCharts>(state);
  const SystemResult& drive = state.energy.Results.DriveResult;
  // Each series is checked on its own: a non-finite power line keeps the old power series, but the
  // energy bars can still refill.
  Refill(state, c.drivePower, PowerLine(drive));
  Refill(state, c.driveEnergy, StepBars(drive.StepEnergy));
}

void DrawComparisonCharts(MainWindowState& state, const SystemResult& comparison) {
  ChartSeries& power = state.charts.SeriesOf(kPowerChart, kPowerCompareSeries);
  ChartSeries& energy = state.charts.SeriesOf(kEnergyChart, kEnergyCompareSeries);
  // Both comparison series take the system name caption with a trailing space, copied into a
  // std::string.
  const std::string title = std::string(Caption(state, kSystemNameLabel)) + " ";
  power.SetTitle(title);
  energy.SetTitle(title);
  Refill(state, power, PowerLine(comparison));
  Refill(state, energy, StepBars(comparison.StepEnergy));
}

void DrawPaybackChart(MainWindowState& state) {
  const auto& savings = state.energy.Costs.CumulativeSavings;
  Chart& chart = state.charts.Named(kPaybackChart);
  // The size comes from the CumulativeSavings array type, so both point arrays and the loop cover
  // every year.
  constexpr std::size_t kYears = std::tuple_size_v<decltype(CostValues::CumulativeSavings)>;
  std::array<ChartPoint, kYears> line{};
  std::array<ChartPoint, kYears> zero{};
  for (std::size_t year = 0; year < savings.size(); ++year) {
    line[year] = {double(year), savings[year]};
    // A flat line at y = 0 across the same years marks the break-even level.
    zero[year] = {double(year), 0};
  }
  // Only the savings line needs checking, because the zero line is always finite.
  if (!AllFinite(line)) {
    state.CalcError = true;
    return;
  }
  // An initial outlay puts the axis start 10 % below it.
  constexpr double kOutlayMargin = 1.1;
  // The axis is copied, changed, and written back through SetAxis.
  ChartAxis axis = chart.Left;
  axis.AutomaticMaximum = true;
  // Example: savings[0] = -5000 gives a fixed minimum of -5500; savings[0] of 0 or more leaves the
  // minimum automatic.
  axis.AutomaticMinimum = savings[0] >= 0;
  if (!axis.AutomaticMinimum) axis.Minimum = kOutlayMargin * savings[0];
  chart.SetAxis(&Chart::Left, axis);
  chart.SeriesNamed(kPaybackSeries).Replace(line);
  chart.SeriesNamed(kPaybackZeroSeries).Replace(zero);
}

void YearsComboChange(MainWindowState& state, int index) {
  ComboBox& combo = state.form.Combo(kYearsCombo);
  // An out-of-range index, including -1, leaves both the combo and the axis unchanged.
  if (index < 0 || index >= static_cast<int>(combo.Items().size())) return;
  combo.SetIndex(index);
  Chart& chart = state.charts.Named(kPaybackChart);
  ChartAxis axis = chart.Bottom;
  axis.AutomaticMaximum = false;
  // Index 0 shows 1 year and index 9 shows 10 years, because the axis runs to index + 1.
  axis.Maximum = index + 1;
  chart.SetAxis(&Chart::Bottom, axis);
}

}  // namespace wattora
