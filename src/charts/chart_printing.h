#pragma once
// The "Print Graph" buttons: each prints exactly one chart on the printer the user confirms in
// the print dialog, after checking that the system has a current printer.

#include <string_view>

#include "session/main_window_state.h"

namespace wattora {

enum class PrintButton {
  GraphPage,       // "Print Graph" of the graph page: the chart of the current tab
  Step2,           // the print buttons of step 2 and of the advanced chart: CurveChart
  DutyCyclePanel,  // DutyCycleChart
  AdvancedPanel,   // Chart1
  ZoomedGraph,     // Chart2
};

// The chart the button prints.
std::string_view ChartPrintedBy(const MainWindowState& state, PrintButton button);

// Without a current printer a plain message says so (IDS_31 for step 2, IDS_30 elsewhere) and
// nothing is printed. Otherwise the print dialog decides; a cancelled dialog says nothing, and
// a failure while printing is ignored.
void PrintChartClick(MainWindowState& state, PrintButton button);

}  // namespace wattora
