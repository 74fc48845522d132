#pragma once
// The report form: filled from the main window, it copies the texts of the input fields,
// their captions and units, and the result labels, as they are shown.

#include <string>
#include <string_view>
#include <vector>

#include "report/report_model.h"
#include "session/main_window_state.h"

namespace wattora {

// The export kinds, and the output kinds of the report actions.
enum class ReportKind { Preview = 0, Print = 1, Pdf = 2, Rtf = 4, Xls = 6, Xlsx = 8 };

// The top of the title section: date (empty: no date line), project, company address,
// customer, prepared by and the company logo.
void FillReportTop(ReportModel& report, const MainWindowState& state, std::string_view date);

// Clears the system-data and duty-cycle blocks and sets the application line, as the
// caller of FillReport does.
void PrepareReportBody(ReportModel& report, const MainWindowState& state);

// Everything else, for the active application: the data blocks, the duty-cycle rows with
// their energies and marks, the totals, the energy-savings box, the cost lists and their
// totals, the chart places (G1 to G5), and which sections are printed. The export kind last
// chosen decides whether the cost-details frame is drawn (the RTF export drops it).
void FillReport(ReportModel& report, const MainWindowState& state, ReportKind lastExportKind);

// The page "Comparison of All Systems" as the "Compare All Systems" window shows it: the
// economics it is computed with in one line, the rows (the drive first) and the title of the
// chart. The column captions are the report's own, broken where a narrow column needs it.
struct AllSystemsPage {
  std::string economics;
  struct Row {
    std::vector<std::string> cells;
    bool bold = false;
  };
  std::vector<Row> rows;
  std::string chartTitle;
};

// Fills the page and prints it after the other pages; rows beyond the design's are left out.
void FillAllSystemsPage(ReportModel& report, const AllSystemsPage& page);

}  // namespace wattora
