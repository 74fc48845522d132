#pragma once
// The duty-cycle, power, annual-energy and payback charts, and the fan or pump titles.

#include <array>

#include "session/main_window_state.h"
#include "ui/chart_model.h"
#include "analysis/analysis_record.h"
#include "energy/system_result.h"

namespace wattora {

void DrawDutyCharts(MainWindowState& state);
// The duty-cycle page's chart as it would show `shares` (percent, 10 % flow first, as the duty
// cycle keeps them), complete: its titles, axes and look, on a chart of its own. The form's
// charts stay as they are.
Chart DutySharesChart(const MainWindowState& state, const std::array<double, kDutySteps>& shares);
void DrawDriveCharts(MainWindowState& state);
void DrawComparisonCharts(MainWindowState& state, const SystemResult& comparison);
void DrawPaybackChart(MainWindowState& state);
void YearsComboChange(MainWindowState& state, int index);
void SetFanTitles(MainWindowState& state);
void SetPumpTitles(MainWindowState& state);

}  // namespace wattora
