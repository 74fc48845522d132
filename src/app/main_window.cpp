#include "app/main_window.h"

#include "analysis/parameter_catalog.h"
#include "analysis/unit_labels.h"
#include "app/main_window_commands.h"
#include "app/navigation_components.h"
#include "app/systems_comparison.h"
#include "charts/chart_components.h"
#include "session/check_note.h"
#include "app/curve_components.h"
#include "app/energy_components.h"
#include "options/recent_analyses.h"
#include "session/field_binding.h"

namespace wattora {

MainWindow::MainWindow(UserInterface& port) : MainWindow(port, ownMainWindowStore, ownSetupStore) {}

MainWindow::MainWindow(UserInterface& port, SettingsStore& mainWindowStore, SettingsStore& setupStore)
    : MainWindowPorts(port),
      MainWindowState(modal),
      mainWindowStore(mainWindowStore),
      setupStore(setupStore) {
  modal.Attach(*this);
  report.allSystemsPage = AllSystemsPageOf;
  AddUnitLabels(form);
  AddCheckNote(form);
  AddNavigationComponents(form);
  AddCurveComponents(form);
  AddEnergyComponents(form);
  AddChartComponents(form, charts);
  AddRecentMenu(form);
  AddMainWindowCommands(form);
}

void CreateMainWindow(MainWindowState& state) {
  state.units.CurrencySymbol = "$";
  BuildParameterTable(state.table, state.ui, false, state.record.Application, state.units);
  BindInputFields(state);
  state.WindowCreated = true;
}

void RebuildParameterTable(MainWindowState& state) {
  BuildParameterTable(state.table, state.ui, true, state.record.Application, state.units);
  RefreshMoneyAndPowerLabels(state.form, state.units);
  BindInputFields(state);
}

}  // namespace wattora
