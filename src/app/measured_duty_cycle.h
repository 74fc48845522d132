#pragma once
// Measured data into the analysis: the shares a logger file gives become the duty-cycle fields,
// typed and left as a person would, so that every field rule runs.

#include <string>
#include <vector>

#include "app/main_window.h"
#include "energy/duty_import.h"

namespace wattora {

struct FieldText {
  std::string field;
  std::string text;

  friend bool operator==(const FieldText&, const FieldText&) = default;
};

// Imports `path`; flows are divided by the design flow the analysis shows (A149, after a
// recalculation). On success
// the ten share fields take the shares; on a problem the analysis is left as it was.
DutyImportResult ImportMeasuredDutyCycle(MainWindow& window, const std::string& path,
                                         DutyImportRequest request);

// Why a file gave no duty cycle, in words for the command line.
std::string DutyImportProblemText(const DutyImportResult& result);

// The design flow the analysis shows (A149), in its flow unit.
double ShownDesignFlow(const MainWindowState& state);

// The hours per day a timed file gives, unrounded: the operating hours of a year of 364 days
// run at the file's rate (its operating hours in the hours it covers), divided by 364. A log of
// a few weeks thus gives the same figure as a year of the same pattern. 0 without times.
double HoursPerDayOfLog(const DutyImportResult& result);

// What an import types, in order: the shares into A110-A119 (100 % flow first); with
// `operatingTime` and a file with times, the hours per day (HoursPerDayOfLog), 7 days per week
// and 52 weeks per year into the operating-time fields the duty cycle is read from (those of
// the duty-cycle page while it is shown), each with its field's decimals and within its limits.
std::vector<FieldText> DutyImportFieldTexts(const MainWindowState& state, const DutyImportResult& result,
                                            bool operatingTime);

// Types each text into its field and leaves the field through the event path, as a person would.
void TypeFieldTexts(MainWindow& window, const std::vector<FieldText>& texts);

}  // namespace wattora
