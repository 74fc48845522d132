/*
 * Each follow-up hands its change to the calculation: duty changes refresh the duty cycle, cost
 * changes recompute the cost totals, and system, drive-cost and step-2 changes end in Recalculate.
 */
#include "app/field_follow_ups.h"

#include "app/advanced_mode.h"
#include "charts/curve_charts.h"
#include "charts/result_charts.h"
#include "app/curve_commands.h"
#include "app/energy_presenter.h"
#include "app/recalculate.h"

namespace wattora {
namespace {

// Recalculate runs only when CheckSystemData, called with false, accepts the system data.
void RecalculateWhenSystemDataHold(MainWindowState& state) {
  if (CheckSystemData(state, false)) Recalculate(state);
}

}  // namespace

void AfterDutyFieldExit(MainWindowState& state) { RefreshDutyCycle(state); }

void AfterSystemFieldExit(MainWindowState& state, std::string_view) {
  // Curve tracking is updated before the recalculation, so the recalculation sees the tracked head
  // and power.
  TrackHeadAndPower(state);
  RecalculateWhenSystemDataHold(state);
}

void AfterDriveCostExit(MainWindowState& state) { RecalculateWhenSystemDataHold(state); }

void AfterCostFieldExit(MainWindowState& state) { ComputeCostTotals(state); }

void AfterStep2Restore(MainWindowState& state) {
  ResetCurveTracking(state);
  Recalculate(state);
}

void AfterStep4Restore(MainWindowState& state) { ComputeCostTotals(state); }

void AfterDutyCycleRestore(MainWindowState& state) { RefreshDutyCycle(state); }

}  // namespace wattora
