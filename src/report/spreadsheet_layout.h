#pragma once
// The report rearranged for a spreadsheet and laid out as cells: each printed line of text
// goes to the row of its height and the column of its left edge; a text that shows a number
// (with or without the currency symbol) becomes that number with a format that shows it the
// same way.

#include <optional>
#include <string_view>

#include "analysis/unit_settings.h"
#include "report/cell_sheet.h"
#include "report/report_model.h"

namespace wattora {

// Moves the blocks whose columns would otherwise collide in cells, empties the footers and
// left-aligns the duty-cycle column titles.
void RearrangeForSpreadsheet(ReportModel& report);

// Each column is as wide as the design's distance to the next one, or wider where a cell
// needs it to show its whole text (measured in the report's font).
CellSheet LayOutCells(const ReportModel& report, const UnitSettings& units);

// A display number, optionally after the currency symbol and a space: its value and a
// number format that shows it alike ("#,##0.00", "\"$ \"#,##0"); nullopt for other text.
struct NumberReading {
  double value = 0;
  std::string format;
};
std::optional<NumberReading> ReadReportNumber(std::string_view text, const UnitSettings& units);

}  // namespace wattora
