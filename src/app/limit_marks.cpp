/*
 * Shows the beyond-the-limit marks on two ten-row label tables, one for the drive and one for the
 * comparison, and switches four surge-line series. The labels and series are found once in a
 * LimitMarkView taken from state.handlers. ShowDriveLimitMarks first clears the comparison table
 * through ShowComparisonLimitMarks, then fills the drive table, then sets the surge lines.
 */
#include "app/limit_marks.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "energy/energy_labels.h"

namespace wattora {
namespace {

struct SurgeLine {
  std::string_view chart;
  std::string_view series;
};

constexpr std::array<SurgeLine, 4> kSurgeLines = {{{"Chart1", "SurgeSeries1"},
                                                   {"Chart2", "SurgeSeries2"},
                                                   {"CurveChart", "SurgeSeries3"},
                                                   {"ControlChart2", "SurgeSeries4"}}};

// Element 0 of LimitMark is skipped, so it never counts towards the legend or the surge lines.
bool AnyMark(const SystemResult& result) {
  return std::any_of(result.LimitMark.begin() + 1, result.LimitMark.end(),
                     [](bool mark) { return mark; });
}

// A legend label and the ten mark labels of a ten-step table.
struct MarkLabels {
  // Holds references into the form, so the form must outlive the view.
  MarkLabels(Form& form, std::string_view legendLabel, const StepLabels& names)
      : legend(form.LabelNamed(legendLabel)) {
    for (int row = 0; row < kDutySteps; ++row) marks[row] = &form.LabelNamed(names[row]);
  }
  Label& legend;
  std::array<Label*, kDutySteps> marks{};
};

// The labels and series the marks are shown on.
struct LimitMarkView {
  explicit LimitMarkView(MainWindowState& state)
      : legendText(state.form.LabelNamed(kDesignLimitsLegendLabel)),
        drive(state.form, "SurgeLabel2", kDriveMarkLabels),
        comparison(state.form, "SurgeLabel", kComparisonMarkLabels) {
    for (std::size_t i = 0; i < kSurgeLines.size(); ++i) {
      surgeLines[i] = &state.charts.Named(kSurgeLines[i].chart).SeriesNamed(kSurgeLines[i].series);
    }
  }
  const Label& legendText;
  MarkLabels drive;
  MarkLabels comparison;
  std::array<ChartSeries*, kSurgeLines.size()> surgeLines{};
};

// The legend when any step is marked, and "*" or " " at each of the ten steps.
void ShowMarks(const Label& legendText, MarkLabels& labels, const SystemResult& result) {
  // The legend copies the caption of the design-limits legend label, or is emptied when no step is
  // marked.
  labels.legend.SetCaption(AnyMark(result) ? std::string_view(legendText.Caption())
                                           : std::string_view());
  for (int row = 0; row < kDutySteps; ++row) {
    // Each row is mapped to its flow percentage, and that percentage indexes LimitMark.
    labels.marks[row]->SetCaption(result.LimitMark[FlowPercentOfRow(row)] ? kMarkSet : kMarkClear);
  }
}

}  // namespace

void ShowDriveLimitMarks(MainWindowState& state) {
  ShowComparisonLimitMarks(state, nullptr);
  LimitMarkView& view = state.handlers.Get<LimitMarkView>(state);
  const SystemResult& drive = state.energy.Results.DriveResult;
  ShowMarks(view.legendText, view.drive, drive);
  const bool active = AnyMark(drive);
  // The surge lines are active only while the drive result has a mark.
  for (ChartSeries* line : view.surgeLines) line->SetActive(active);
}

void ShowComparisonLimitMarks(MainWindowState& state, const SystemResult* result) {
  // A static default SystemResult stands for "no limit test", so the reference taken below stays
  // valid.
  static const SystemResult kUnmarked{};
  LimitMarkView& view = state.handlers.Get<LimitMarkView>(state);
  ShowMarks(view.legendText, view.comparison, result ? *result : kUnmarked);
}

}  // namespace wattora
