#pragma once
// How the report's pages draw the main window's charts, and the bar chart of the comparison of
// all systems that the "Compare All Systems" window and the report's page share.

#include <QPainter>
#include <QRectF>
#include <vector>

#include "app/systems_comparison.h"
#include "report/qt/report_painter.h"
#include "session/main_window_state.h"

namespace wattora {

ChartPainter MainWindowChartPainter(const MainWindowState& state);

// One bar of annual energy cost per row, the drive first in green, the comparison system of
// step 3 in red, the others in blue; each bar with its system's name on the left and its
// amount on the right. `fontFromArea`: the texts scale with the area (a page of the report)
// rather than keep the painter's font (a window).
void PaintSystemsComparisonChart(const std::vector<ComparisonRow>& rows, QPainter& painter, const QRectF& area,
                                 bool fontFromArea);

}  // namespace wattora
