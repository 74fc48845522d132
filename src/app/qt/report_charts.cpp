#include "app/qt/report_charts.h"

#include "charts/qt/chart_drawing.h"

namespace wattora {

ChartPainter MainWindowChartPainter(const MainWindowState& state) {
  return [&state](std::string_view chartName, QPainter& painter, const QRectF& area) {
    if (!state.charts.Has(chartName)) return;
    const NumberSeparators separators{state.units.DecimalSeparator, state.units.ThousandsSeparator};
    DrawChart(state.charts.Named(chartName), painter, area, separators);
  };
}

}  // namespace wattora
