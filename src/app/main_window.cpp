/*
 * Builds the main window: the constructor attaches the modal helper, then adds each component
 * group to the form in turn. CopySession copies a prototype's form and state field by field into
 * an existing session. CreateMainWindow and RebuildParameterTable build the parameter table, then
 * bind the input fields to it.
 */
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
  // The modal helper is attached before any component is added.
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

// Copying a session onto itself succeeds at once. A failed form copy returns false before any
// other field changes. The handlers are cleared because views such as LimitMarkView hold
// references into the form. Of the record, only Application, Modified and CurrentFileName are
// copied.
bool CopySession(MainWindow& session, const MainWindow& prototype) {
  if (&session == &prototype) return true;
  if (!session.form.CopyFrom(prototype.form)) return false;
  session.handlers.Clear();
  session.ownMainWindowStore = prototype.ownMainWindowStore;
  session.ownSetupStore = prototype.ownSetupStore;
  session.units = prototype.units;
  session.table = prototype.table;
  session.record.Application = prototype.record.Application;
  session.record.Modified = prototype.record.Modified;
  session.record.CurrentFileName = prototype.record.CurrentFileName;
  session.curve = prototype.curve;
  session.energy = prototype.energy;
  session.SurgePressure = prototype.SurgePressure;
  session.CalcError = prototype.CalcError;
  session.StepChangeBusy = prototype.StepChangeBusy;
  session.ApplyingFile = prototype.ApplyingFile;
  session.ReadingFile = prototype.ReadingFile;
  session.WindowCreated = prototype.WindowCreated;
  session.ReportBusy = prototype.ReportBusy;
  session.ExitRequested = prototype.ExitRequested;
  session.options = prototype.options;
  session.economics = prototype.economics;
  session.RecoveryFolder = prototype.RecoveryFolder;
  session.MainWindowStoreFailureTold = prototype.MainWindowStoreFailureTold;
  session.FirstRunQuestionDue = prototype.FirstRunQuestionDue;
  session.CloseAllowed = prototype.CloseAllowed;
  return true;
}

void CreateMainWindow(MainWindowState& state) {
  // The currency symbol is set before the table is built.
  state.units.CurrencySymbol = "$";
  BuildParameterTable(state.table, state.ui, false, state.record.Application, state.units);
  BindInputFields(state);
  state.WindowCreated = true;
}

void RebuildParameterTable(MainWindowState& state) {
  // After the rebuild, the money and power labels are refreshed before the fields are bound again.
  BuildParameterTable(state.table, state.ui, true, state.record.Application, state.units);
  RefreshMoneyAndPowerLabels(state.form, state.units);
  BindInputFields(state);
}

}  // namespace wattora
