/*
 * Picks the one chart a print button prints and sends it to the printer. The graph page's button
 * follows its active tab. The printer check in PrintChartClick comes first, so no chart is looked
 * up when there is no default printer.
 */
#include "charts/chart_printing.h"

#include <array>

#include "charts/chart_names.h"
#include "ui/messages.h"

namespace wattora {
namespace {

// The charts of the graph tabs 0 to 4.
constexpr std::array<std::string_view, 5> kGraphTabCharts = {
    kPowerChart, kEnergyChart, kPaybackChart, kGraphPageDutyChart.chart, kGraphPageCurveChart.chart};

}  // namespace

std::string_view ChartPrintedBy(const MainWindowState& state, PrintButton button) {
  switch (button) {
    case PrintButton::GraphPage: {
      const int tab = state.form.Pages("GraphControl").ActivePage();
      // A tab index outside 0 to 4 falls back to the power chart rather than indexing past the
      // table.
      if (tab < 0 || tab >= static_cast<int>(kGraphTabCharts.size())) return kPowerChart;
      return kGraphTabCharts[static_cast<std::size_t>(tab)];
    }
    case PrintButton::Step2: return kStep2CurveChart.chart;
    case PrintButton::DutyCyclePanel: return kDutyPanelChart.chart;
    case PrintButton::AdvancedPanel: return kAdvancedCurveChart.chart;
    case PrintButton::ZoomedGraph: return kZoomedCurveChart.chart;
  }
  // Reached only for a button value outside the named ones.
  return kStep2CurveChart.chart;
}

void PrintChartClick(MainWindowState& state, PrintButton button) {
  if (!state.ui.HasDefaultPrinter()) {
    const std::string_view key = button == PrintButton::Step2 ? "IDS_31" : "IDS_30";
    ShowMessage(state.ui, TextTable::MainWindow, MessageType::Plain, key, {Button::OK});
    return;
  }
  state.ui.PrintChart(ChartPrintedBy(state, button));
}

}  // namespace wattora
