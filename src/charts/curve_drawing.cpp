#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "analysis/display_memo.h"
#include "analysis/unit_labels.h"
#include "charts/chart_names.h"
#include "charts/chart_style.h"
#include "charts/curve_charts.h"
#include "charts/curve_points.h"
#include "ui/messages.h"

namespace wattora {
namespace {

struct CurveChartSeries {
  ChartSeries* control;
  ChartSeries* fan;
  ChartSeries* surge;
  bool percentFlow;  // the x axis is the flow in % of the design flow, else in the flow unit
};

// Points of one curve in both forms: against the flow in % and against the flow in the
// user's unit.
template <std::size_t N>
struct CurvePoints {
  PointList<N> percent;
  PointList<N> flow;

  void Clear() {
    percent.clear();
    flow.clear();
  }
  // False, and nothing added, when a value is not finite.
  bool Add(double percentX, double flowX, double y) {
    if (!std::isfinite(percentX) || !std::isfinite(flowX) || !std::isfinite(y)) return false;
    percent.push_back({percentX, y});
    flow.push_back({flowX, y});
    return true;
  }
};

// What decides the points of the three curves: the same inputs draw the same points.
struct DrawingInputs {
  std::array<std::uint64_t, 13> bits{};
  friend bool operator==(const DrawingInputs&, const DrawingInputs&) = default;
};

constexpr std::size_t kDrawnSeries = 3 * kCurveCharts.size();

// What the drawing keeps between its runs: its components, its point buffers, and the inputs
// and revisions of the last complete drawing, so that a drawing from the same inputs onto
// untouched series (the pipeline's second, or the next recalculation's when nothing changed)
// keeps the points it finds.
struct CurveDrawing {
  explicit CurveDrawing(MainWindowState& state)
      : advanced(state.charts.Named(kAdvancedCurveChart.chart)),
        zoomed(state.charts.Named(kZoomedCurveChart.chart)),
        designHeadField(state.form.Field("A120")),
        setPointField(state.form.Field("A121")),
        designHead(designHeadField),
        setPointHead(setPointField),
        removedPressureDrop(state.form.Field("A123")),
        horizontal(state.form.ChoiceNamed("HORIZ")),
        flowHeading(state.form.LabelNamed(kFlowColumnLabel)),
        pointOneFlowUnit(state.form.LabelNamed(UnitLabelName("A152"))) {
    for (std::size_t i = 0; i < kCurveCharts.size(); ++i) {
      const CurveChartNames& names = kCurveCharts[i];
      Chart& chart = state.charts.Named(names.chart);
      charts[i] = {&chart.SeriesNamed(names.control), &chart.SeriesNamed(names.fan),
                   &chart.SeriesNamed(names.surge), names.percentFlow};
      charts[i].control->Reserve(kControlCurveSteps);
      charts[i].fan->Reserve(kPressureTableSize);
      charts[i].surge->Reserve(kSurgeStepBase + 1);
    }
  }

  std::array<std::uint64_t, kDrawnSeries + 1> Revisions() const {
    std::array<std::uint64_t, kDrawnSeries + 1> revisions{};
    std::size_t at = 0;
    for (const CurveChartSeries& c : charts) {
      revisions[at++] = c.control->Revision();
      revisions[at++] = c.fan->Revision();
      revisions[at++] = c.surge->Revision();
    }
    revisions[at] = advanced.Revision;  // the flow axis maximum
    return revisions;
  }

  std::array<CurveChartSeries, kCurveCharts.size()> charts{};
  Chart& advanced;
  Chart& zoomed;
  const TextField& designHeadField;
  TextField& setPointField;
  FieldNumber designHead;
  FieldNumber setPointHead;
  FieldNumber removedPressureDrop;
  const Choice& horizontal;
  const Label& flowHeading;
  const Label& pointOneFlowUnit;
  DisplaySettingsStamp stamp;
  std::string title;

  CurvePoints<kPressureTableSize> fanPoints;
  CurvePoints<kSurgeStepBase + 1> surgePoints;
  CurvePoints<kControlCurveSteps> controlPoints;

  bool drawn = false;  // the memo below holds a complete drawing
  DrawingInputs drawnFrom;
  std::array<std::uint64_t, kDrawnSeries + 1> revisionsAfter{};
  std::optional<double> surgePressure;
};

struct DrawingUnits {
  UnitKind pressureKind;
  UnitKind flowKind;
  DisplayConversion pressure;
  DisplayConversion flow;
};

bool AnalysisActive(const MainWindowState& state) {
  return state.record.Application != ApplicationKind::None;
}

DrawingUnits UnitsOf(const MainWindowState& state) {
  const ApplicationKind kind = state.record.Application;
  const UnitKind pressure = PressureKind(kind);
  const UnitKind flow = FlowKind(kind);
  return {pressure, flow, DisplayConversionFor(state.units, pressure),
          DisplayConversionFor(state.units, flow)};
}

// The system values read again from A120, A121 and A123, as curve construction reads them.
void ReadSystemHeads(MainWindowState& state, CurveDrawing& d, const DrawingUnits& units) {
  CurveModel& model = state.curve.Model;
  const UnitSettings& u = state.units;
  model.DesignHead = ToCalculation(u, units.pressureKind, d.designHead.Value(u, d.stamp));
  model.SetPointHead = ToCalculation(u, units.pressureKind, d.setPointHead.Value(u, d.stamp));
  model.RemovedPressureDrop =
      ToCalculation(u, units.pressureKind, d.removedPressureDrop.Value(u, d.stamp));
}

DrawingInputs InputsOf(const MainWindowState& state, const CurveDrawing& d,
                       const DrawingUnits& units) {
  const CurveModel& m = state.curve.Model;
  auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
  const bool fan = state.record.Application == ApplicationKind::Fan;
  return {{bits(units.pressure.factor), bits(units.flow.factor),
           std::uint64_t{units.pressure.divide} | std::uint64_t{units.flow.divide} << 1 |
               std::uint64_t{fan} << 2 | std::uint64_t{d.horizontal.Checked()} << 3,
           bits(m.DesignHead), bits(m.SetPointHead), bits(m.DesignFlow), bits(m.CurveStartFlow),
           bits(m.CurveEndFlow), bits(m.CurveStart), bits(m.A_Horiz), bits(m.B_Horiz),
           bits(m.C_Horiz), bits(m.D_Horiz)}};
}

using SeriesPick = ChartSeries* CurveChartSeries::*;

// The series picked from each curve chart receive the percent or the flow points.
template <std::size_t N>
void Store(CurveDrawing& d, SeriesPick pick, const CurvePoints<N>& points) {
  for (const CurveChartSeries& c : d.charts) {
    (c.*pick)->Replace(c.percentFlow ? points.percent : points.flow);
  }
}

void CorrectSetPointHead(MainWindowState& state, CurveDrawing& d) {
  CurveModel& model = state.curve.Model;
  if (model.SetPointHead <= model.DesignHead) return;
  ShowMessage(state.ui, TextTable::MainWindow, MessageType::Information, "IDS_15", {Button::OK});
  d.setPointField.SetText(d.designHeadField.Text());
  model.SetPointHead = model.DesignHead;
}

void SetFlowAxisTitles(CurveDrawing& d) {
  d.title.assign(d.flowHeading.Caption());
  d.title += " (";
  d.title += d.pointOneFlowUnit.Caption();
  d.title += ")";
  d.advanced.SetAxisTitle(&Chart::Bottom, d.title);
  d.zoomed.SetAxisTitle(&Chart::Bottom, d.title);
}

// How many steps from 0 % on have a finite flow and a finite pressure in the user's unit.
int FiniteSteps(double designFlow, const PressureTable& table, const DisplayConversion& pressure) {
  // Flows grow in size with the step, and a conversion (by a positive factor) keeps the order
  // of sizes: when the largest of each is finite, all are. Sizes are compared as the bits of
  // the magnitudes, which order them as numbers and put infinity and not-a-number last.
  constexpr std::uint64_t kMagnitudeBits = ~std::uint64_t{0} >> 1;
  std::uint64_t largest = 0;
  for (const double p : table) {
    largest = std::max(largest, std::bit_cast<std::uint64_t>(p) & kMagnitudeBits);
  }
  const double largestPressure = std::bit_cast<double>(largest);
  if (std::isfinite(largestPressure) && std::isfinite(pressure(largestPressure)) &&
      std::isfinite(kRelativeFlowAtPercent.back() * designFlow)) {
    return kPressureTableSize;
  }
  int steps = 0;
  while (steps < kPressureTableSize &&
         std::isfinite(kRelativeFlowAtPercent[steps] * designFlow) &&
         std::isfinite(pressure(table[steps]))) {
    ++steps;
  }
  return steps;
}

// The steps among the first `steps` whose flow lies between `start` and `end`. The flows run
// one way (up for a positive design flow, down for a negative one), so these steps lie
// together.
std::pair<int, int> StepsInRange(double designFlow, int steps, double start, double end) {
  const auto flowAt = [&](int i) { return kRelativeFlowAtPercent[i] * designFlow; };
  const auto firstWhere = [&](auto below) {
    int lo = 0;
    int hi = steps;
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (below(flowAt(mid))) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    return lo;
  };
  // Written as the test start <= flow && flow <= end, so that a limit that is not a number
  // leaves no step in range.
  if (designFlow >= 0) {
    return {firstWhere([&](double f) { return !(start <= f); }),
            firstWhere([&](double f) { return f <= end; })};
  }
  return {firstWhere([&](double f) { return !(f <= end); }),
          firstWhere([&](double f) { return start <= f; })};
}

// Steps 5 and 6: the curve between the start and end points; false on an arithmetic fault.
// The curve ends before the first step whose flow or pressure is not finite, or at the first
// point whose flow in the user's unit is not.
bool DrawCurveRange(MainWindowState& state, CurveDrawing& d, const DrawingUnits& units,
                    const PressureTable& table) {
  const CurveModel& model = state.curve.Model;
  const int steps = FiniteSteps(model.DesignFlow, table, units.pressure);
  const auto [first, last] =
      StepsInRange(model.DesignFlow, steps, model.CurveStartFlow, model.CurveEndFlow);
  auto& points = d.fanPoints;
  points.Clear();
  bool finite = steps == kPressureTableSize;
  for (int i = first; i < last; ++i) {
    const double flow = kRelativeFlowAtPercent[i] * model.DesignFlow;
    if (!points.Add(i, units.flow(flow), units.pressure(table[i]))) {
      finite = false;
      break;
    }
  }
  Store(d, &CurveChartSeries::fan, points);
  if (!finite) return false;

  const double end = units.flow(model.CurveEndFlow);
  if (!std::isfinite(end)) return false;
  d.advanced.SetFixedMaximum(&Chart::Bottom, end);
  return true;
}

// Step 7; false on an arithmetic fault.
bool DrawSurgeLine(MainWindowState& state, CurveDrawing& d, const DrawingUnits& units,
                   const PressureTable& table) {
  const CurveModel& model = state.curve.Model;
  const SurgeLine line =
      ComputeSurgeLine(model, table, state.record.Application == ApplicationKind::Fan);
  auto& points = d.surgePoints;
  points.Clear();
  bool finite = true;
  for (const ChartPoint& point : line.points) {
    finite = points.Add(kPercent * point.x, units.flow(point.x * model.DesignFlow),
                        units.pressure(point.y));
    if (!finite) break;
  }
  Store(d, &CurveChartSeries::surge, points);
  if (line.surgePressure) state.SurgePressure = *line.surgePressure;
  d.surgePressure = line.surgePressure;
  return finite && !line.failed;
}

// The fan curve of the model between the curve start and end points, and the surge line;
// false on an arithmetic fault.
bool DrawFanCurve(MainWindowState& state, CurveDrawing& d, const DrawingUnits& units) {
  const PressureTable table = CurvePressureTable(state.curve.Model, d.horizontal.Checked());
  return DrawCurveRange(state, d, units, table) && DrawSurgeLine(state, d, units, table);
}

// The system curve from 0 to 110 % of the design flow; false on an arithmetic fault.
bool DrawControlCurve(MainWindowState& state, CurveDrawing& d, const DrawingUnits& units) {
  ReadSystemHeads(state, d, units);
  const CurveModel& model = state.curve.Model;
  auto& points = d.controlPoints;
  points.Clear();
  bool finite = true;
  for (int i = 0; i < kControlCurveSteps && finite; ++i) {
    const double q = kRelativeFlowAtPercent[i];
    finite = points.Add(i, units.flow(q * model.DesignFlow),
                        units.pressure(ControlCurvePressure(model, q)));
  }
  Store(d, &CurveChartSeries::control, points);
  return finite;
}

}  // namespace

void DrawCurveCharts(MainWindowState& state) {
  CurveDrawing& d = state.handlers.Get<CurveDrawing>(state);
  // The step-2 and graph-page charts come first.
  for (const CurveChartSeries& c : {d.charts[0], d.charts[1]}) {
    c.control->SetColor(kControlCurveColor);
    c.fan->SetColor(kFanCurveColor);
    c.control->SetWidth(kCurveLineWidth);
    c.fan->SetWidth(kCurveLineWidth);
  }
  if (!AnalysisActive(state)) return;
  d.stamp.Update(state.units);
  const DrawingUnits units = UnitsOf(state);
  ReadSystemHeads(state, d, units);
  CorrectSetPointHead(state, d);
  SetFlowAxisTitles(d);

  const DrawingInputs inputs = InputsOf(state, d, units);
  if (d.drawn && inputs == d.drawnFrom && d.Revisions() == d.revisionsAfter) {
    // The same points again onto the same series: they stay, and the surge pressure with them.
    if (d.surgePressure) state.SurgePressure = *d.surgePressure;
    return;
  }
  const bool fanDrawn = DrawFanCurve(state, d, units);
  const bool controlDrawn = DrawControlCurve(state, d, units);
  if (!fanDrawn || !controlDrawn) state.CalcError = true;
  d.drawn = fanDrawn && controlDrawn;
  d.drawnFrom = inputs;
  d.revisionsAfter = d.Revisions();
}

void ResetCurveTracking(MainWindowState& state) {
  CurveState& curve = state.curve;
  curve.CurveDefaultsPending = true;
  curve.LastDesignHead = -1.0;
  curve.LastShaftPower = -1.0;
  curve.LastPeakEffText.clear();
  curve.LastPeakFlowText.clear();
  for (const CurveChartNames& names : kCurveCharts) {
    Chart& chart = state.charts.Named(names.chart);
    for (std::string_view series : {names.control, names.fan, names.surge}) {
      chart.SeriesNamed(series).Clear();
    }
    chart.SeriesNamed(names.surge).SetActive(false);
  }
}

}  // namespace wattora
