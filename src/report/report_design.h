#pragma once
// The report as designed, before it is filled: every block of the three sections at its
// place, with its fixed captions in the active language.

#include "report/report_model.h"

namespace wattora {

// Chart places 1 to 5 of the chart section.
inline constexpr int kChartPlaceCount = 5;
std::string ChartPlaceName(int place);  // "ChartPlace1" ... "ChartPlace5"

ReportModel CreateReport();

}  // namespace wattora
