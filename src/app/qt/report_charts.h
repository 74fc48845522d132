#pragma once
// How the report's pages draw the main window's charts.

#include "report/qt/report_painter.h"
#include "session/main_window_state.h"

namespace wattora {

ChartPainter MainWindowChartPainter(const MainWindowState& state);

}  // namespace wattora
