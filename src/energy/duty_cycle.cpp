#include "energy/duty_cycle.h"

#include <array>
#include <cmath>
#include <string>

#include "analysis/display_memo.h"
#include "energy/energy_labels.h"
#include "ui/translation_table.h"
#include "analysis/utf8.h"

namespace wattora {
namespace {

constexpr double kPercent = 100;
constexpr int kCompleteDutyTotal = 100;
// Only the first characters of a share field count.
constexpr std::size_t kShareTextLength = 5;
// 24 hours x 7 days x 52 weeks falls a day short of a year; it counts as the full year.
constexpr int kHoursOfFiftyTwoWeeks = 8736;
constexpr int kHoursPerYear = 8760;
// Whole numbers beyond this are not hours or shares any more; they would overflow the sums.
constexpr double kLargestWholeNumber = 1e8;

// The share fields in the order of the ten-step tables, 100 % flow first.
constexpr StepLabels kShareFields = {"A110", "A111", "A112", "A113", "A114",
                                     "A115", "A116", "A117", "A118", "A119"};

// Rounded to the nearest whole number, halves to even.
bool ToWholeNumber(double value, int& whole) {
  const double rounded = std::nearbyint(value);
  if (!std::isfinite(rounded) || std::fabs(rounded) > kLargestWholeNumber) return false;
  whole = static_cast<int>(rounded);
  return true;
}

// Whole-number fields are read with "." as the decimal point whatever the notation; an empty
// field is 0.
bool ReadWholeNumberField(const TextField& field, double& value) {
  value = 0;
  const std::string& text = field.Text();
  return text.empty() || ReadPlainNumber(text, value);
}

// The duty-cycle fields and labels, read and shown on every run.
struct DutyCycleView {
  explicit DutyCycleView(MainWindowState& state)
      : dutyCyclePanel(state.form.PanelNamed("DutyCyclePanel")),
        hours(state.form.Field("A101")),
        hoursOnPanel(state.form.Field("A101A")),
        weeks(state.form.Field("A103")),
        weeksOnPanel(state.form.Field("A103A")),
        days(state.form.Field("A102")),
        daysOnPanel(state.form.Field("A102A")),
        dutyTotalLabel(state.form.LabelNamed("DUTYTOTAL")),
        dutyTotal(dutyTotalLabel),
        flowTotal(state.form.LabelNamed("SYSTEMFLOWTOTAL")),
        totalHoursLabel(state.form.LabelNamed("TOTHOURS")),
        totalHours(totalHoursLabel),
        totalHoursAgain(state.form.LabelNamed("TOTHOURS2")) {
    for (int row = 0; row < kDutySteps; ++row) {
      shareFields[row] = &state.form.Field(kShareFields[row]);
      shares[row] = FieldNumber(*shareFields[row], kShareTextLength);
      stepHours[row] = ShownNumber(state.form.LabelNamed(kStepHoursLabels[row]));
      stepShares[row] = &state.form.LabelNamed(kStepShareLabels[row]);
    }
  }

  DisplaySettingsStamp stamp;
  std::string text;
  std::array<const TextField*, kDutySteps> shareFields{};
  std::array<FieldNumber, kDutySteps> shares;
  const Panel& dutyCyclePanel;
  const TextField& hours;
  const TextField& hoursOnPanel;
  const TextField& weeks;
  const TextField& weeksOnPanel;
  FieldNumber days;
  FieldNumber daysOnPanel;
  Label& dutyTotalLabel;
  ShownNumber dutyTotal;
  ShownNumber flowTotal;
  Label& totalHoursLabel;
  ShownNumber totalHours;
  Label& totalHoursAgain;
  std::array<ShownNumber, kDutySteps> stepHours;
  std::array<Label*, kDutySteps> stepShares{};
};

}  // namespace

double HoursAtStep(const DutyCycle& duty, int step) {
  return duty.DutyShare[step] / kPercent * duty.OperatingHours;
}

void UpdateStepHours(DutyCycle& duty) {
  for (int step = 0; step < kDutySteps; ++step) duty.StepHours[step] = HoursAtStep(duty, step);
}

void ComputeDutyCycle(MainWindowState& state) {
  DutyCycleView& view = state.handlers.Get<DutyCycleView>(state);
  const UnitSettings& units = state.units;
  DutyCycle& duty = state.energy.Duty;
  view.stamp.Update(units);

  std::array<int, kDutySteps> shares{};
  for (int row = 0; row < kDutySteps; ++row) {
    if (!ToWholeNumber(view.shares[row].Value(units, view.stamp), shares[DutyStepOfRow(row)])) {
      state.CalcError = true;
      return;
    }
  }
  duty.DutyShare = shares;
  duty.DutyTotal = 0;
  for (int share : duty.DutyShare) duty.DutyTotal += share;
  view.dutyTotal.Show(duty.DutyTotal, 0, view.stamp, view.text, [&](std::string& out) {
    AppendDisplayNumber(out, units, duty.DutyTotal, 0);
    out += " %";
  });
  state.energy.DutyTotalColor = duty.DutyTotal == kCompleteDutyTotal ? kDutyTotalCompleteColor
                                                                     : kDutyTotalIncompleteColor;
  view.dutyTotalLabel.SetColor(state.energy.DutyTotalColor);

  const bool onDutyCyclePanel = view.dutyCyclePanel.Visible();
  double hours = 0;
  double weeks = 0;
  if (!ReadWholeNumberField(onDutyCyclePanel ? view.hoursOnPanel : view.hours, hours) ||
      !ReadWholeNumberField(onDutyCyclePanel ? view.weeksOnPanel : view.weeks, weeks)) {
    state.CalcError = true;
    return;
  }
  const double days = (onDutyCyclePanel ? view.daysOnPanel : view.days).Value(units, view.stamp);
  int product = 0;
  if (!ToWholeNumber(hours * days * weeks, product)) {
    state.CalcError = true;
    return;
  }
  duty.OperatingHours = product == kHoursOfFiftyTwoWeeks ? kHoursPerYear : product;

  view.flowTotal.Show(duty.OperatingHours, 0, view.stamp, units, view.text);
  const bool fullYear = product == kHoursPerYear;
  // The stamp moves with the language, so the suffix is looked up only when the text changes.
  view.totalHours.Show(duty.OperatingHours, fullYear, view.stamp, view.text, [&](std::string& out) {
    AppendDisplayNumber(out, units, duty.OperatingHours, 0);
    out += fullYear
               ? Translate(TextTable::MainWindow, TextSection::Captions, "HrsPerYear_Word").value_or(" Hrs/Year")
               : Translate(TextTable::MainWindow, TextSection::Captions, "Hrs_Word").value_or(" Hrs");
  });
  view.totalHoursAgain.SetCaption(view.totalHoursLabel.Caption());
  for (int row = 0; row < kDutySteps; ++row) {
    view.stepHours[row].Show(HoursAtStep(duty, DutyStepOfRow(row)), 0, view.stamp, units,
                             view.text);
    view.stepShares[row]->SetCaption(Utf8Prefix(view.shareFields[row]->Text(), kShareTextLength));
  }
}

}  // namespace wattora
