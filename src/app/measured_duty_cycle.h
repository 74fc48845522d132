#pragma once
// Measured data into the analysis: the shares a logger file gives become the duty-cycle fields,
// typed and left as a person would, so that every field rule runs.

#include <string>

#include "app/main_window.h"
#include "energy/duty_import.h"

namespace wattora {

// Imports `path`; flows are divided by the design flow the analysis shows (A149, after a
// recalculation). On success
// the ten share fields take the shares; on a problem the analysis is left as it was.
DutyImportResult ImportMeasuredDutyCycle(MainWindow& window, const std::string& path,
                                         DutyImportRequest request);

// Why a file gave no duty cycle, in words for the command line.
std::string DutyImportProblemText(const DutyImportResult& result);

}  // namespace wattora
