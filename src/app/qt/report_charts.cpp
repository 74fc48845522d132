#include "app/qt/report_charts.h"

namespace wattora {

ChartPainter MainWindowChartPainter(const MainWindowState& state) {
  (void)state;
  // The chart drawing of the charts view takes this place when it is merged; until then
  // the chart places stay empty.
  return {};
}

}  // namespace wattora
