#include "app/measured_duty_cycle.h"

#include <array>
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

}  // namespace

DutyImportResult ImportMeasuredDutyCycle(MainWindow& window, const std::string& path,
                                         DutyImportRequest request) {
  if (request.valuesAreFlows) {
    // The design flow as the analysis shows it once its curve is built from what was entered.
    Recalculate(window);
    request.designFlow = ParseDisplayNumber(window.units, window.form.Text("A149"));
  }
  DutyImportResult result = ImportDutyCycle(path, request);
  if (result.problem != DutyImportProblem::None) return result;
  for (int step = 0; step < kDutyImportSteps; ++step) {
    const std::string share = std::to_string(result.shares[step]);
    Dispatch(window, EditEvent(kShareFields[step], share));
    Dispatch(window, LeaveEvent(kShareFields[step]));
  }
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

}  // namespace wattora
