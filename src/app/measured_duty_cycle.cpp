/*
 * Turns a duty-cycle import result into field texts and types them into the analysis. It also
 * gives the design flow and the problem texts the import needs. DutyImportFieldTexts puts the ten
 * shares first and can add three operating-time values, each rounded and clamped as its bound
 * field would keep it. TypeFieldTexts dispatches an edit and a leave event for each text in order.
 * ImportMeasuredDutyCycle recalculates before reading the design flow and types only the shares.
 */
#include "app/measured_duty_cycle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "analysis/number_notation.h"
#include "app/events.h"
#include "app/recalculate.h"

namespace wattora {
namespace {

// The share fields, 100 % flow first, as the importer gives the shares.
constexpr std::array<std::string_view, kDutyImportSteps> kShareFields = {
    "A110", "A111", "A112", "A113", "A114", "A115", "A116", "A117", "A118", "A119"};

constexpr double kHoursPerDay = 24;
constexpr double kDaysPerWeek = 7;
constexpr double kWeeksPerYear = 52;

// The value as its field shows it: with the decimals of the parameter the field is bound to,
// kept within that parameter's limits.
std::string FieldValueText(const MainWindowState& state, std::string_view field, double value) {
  // The field's binding selects the parameter whose decimals and limits apply.
  const ParameterEntry* entry = state.table.At(state.form.Field(field).Binding());
  // A field bound to no parameter gets a whole number.
  if (entry == nullptr) return FormatDisplayNumber(state.units, value, 0);
  // The value goes through format and parse so the clamp sees it rounded to the field's decimals.
  // For example, 6.04 with one decimal becomes "6.0" and then 6.0, before it is kept within the
  // limits.
  const double rounded = ParseDisplayNumber(state.units, FormatDisplayNumber(state.units, value, entry->Decimals()));
  const double kept = std::clamp(rounded, static_cast<double>(entry->minValue), static_cast<double>(entry->maxValue));
  return FormatDisplayNumber(state.units, kept, entry->Decimals());
}

}  // namespace

double ShownDesignFlow(const MainWindowState& state) { return ParseDisplayNumber(state.units, state.form.Text("A149")); }

DutyImportResult ImportMeasuredDutyCycle(MainWindow& window, const std::string& path,
                                         DutyImportRequest request) {
  if (request.valuesAreFlows) {
    // The design flow as the analysis shows it once its curve is built from what was entered.
    Recalculate(window);
    // Read only after Recalculate, so the divisor is the design flow from the curve as currently
    // entered.
    request.designFlow = ShownDesignFlow(window);
  }
  DutyImportResult result = ImportDutyCycle(path, request);
  // On a problem nothing is typed and the analysis stays as it was.
  if (result.problem != DutyImportProblem::None) return result;
  TypeFieldTexts(window, DutyImportFieldTexts(window, result, false));
  return result;
}

std::string DutyImportProblemText(const DutyImportResult& result) {
  switch (result.problem) {
    case DutyImportProblem::None: return {};
    case DutyImportProblem::Unreadable: return "cannot be read: " + result.detail;
    case DutyImportProblem::NoNumberColumn: return "has no column of numbers";
    case DutyImportProblem::NoSuchColumn: return "has no column " + result.detail;
    case DutyImportProblem::NoDesignFlow:
      return "gives flows, but the analysis shows no design flow to divide them by";
    case DutyImportProblem::TooFewRows: return "has fewer than two usable readings";
    case DutyImportProblem::NothingOn: return "has no reading at 5 % of design flow or above";
  }
  return {};
}

double HoursPerDayOfLog(const DutyImportResult& result) {
  // The negated test also rejects a NaN coverage, and 0 avoids dividing by zero. For example, 60
  // operating hours in 240 covered hours give 24 × 60 / 240 = 6 hours per day.
  if (!result.timed || !(result.coveredHours > 0)) return 0;
  return kHoursPerDay * result.operatingHours / result.coveredHours;
}

std::vector<FieldText> DutyImportFieldTexts(const MainWindowState& state, const DutyImportResult& result,
                                            bool operatingTime) {
  std::vector<FieldText> texts;
  for (int step = 0; step < kDutyImportSteps; ++step) {
    // Shares are typed in std::to_string's six-decimal form. The field rules then run on the leave
    // event.
    texts.push_back({std::string(kShareFields[step]), std::to_string(result.shares[step])});
  }
  if (!operatingTime || !result.timed) return texts;
  // While the duty-cycle page is shown, its own copies of the operating-time fields (A101A and the
  // others) are typed instead.
  const bool dutyPageShown = state.form.Visible("DutyCyclePanel");
  const std::array<std::pair<std::string_view, double>, 3> time = {{
      {dutyPageShown ? "A101A" : "A101", HoursPerDayOfLog(result)},
      {dutyPageShown ? "A102A" : "A102", kDaysPerWeek},
      {dutyPageShown ? "A103A" : "A103", kWeeksPerYear},
  }};
  for (const auto& [field, value] : time) texts.push_back({std::string(field), FieldValueText(state, field, value)});
  return texts;
}

void TypeFieldTexts(MainWindow& window, const std::vector<FieldText>& texts) {
  for (const FieldText& text : texts) {
    // Each field gets its edit followed by its leave, one field after another, so whatever the
    // event path does on leaving a field runs for every value in turn.
    Dispatch(window, EditEvent(text.field, text.text));
    Dispatch(window, LeaveEvent(text.field));
  }
}

}  // namespace wattora
