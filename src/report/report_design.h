#pragma once
// The report as designed, before it is filled: every block of the three sections at its
// place, with its fixed captions in the active language.

#include <string>
#include <string_view>

#include "report/report_model.h"

namespace wattora {

// Chart places 1 to 5 of the chart section.
inline constexpr int kChartPlaceCount = 5;
std::string ChartPlaceName(int place);  // "ChartPlace1" ... "ChartPlace5"

// The page "Comparison of All Systems": a table of up to kAllSystemsRows rows (the drive, then
// the conventional systems) of kAllSystemsColumns columns, with a header text over each column,
// and the bar chart drawn as the chart of this name.
inline constexpr int kAllSystemsRows = 5;
inline constexpr int kAllSystemsColumns = 10;
inline constexpr std::string_view kAllSystemsChartName = "AllSystemsChart";
std::string AllSystemsHeaderName(int column);      // "AllSystemsHeader0" ...
std::string AllSystemsCellName(int row, int column);  // "AllSystemsCell0_0" ...
// Where the table ends with this many rows filled.
double AllSystemsTableBottom(int rows);

ReportModel CreateReport();

}  // namespace wattora
