#pragma once
// The main window's session with every component of its form in place, its settings stores,
// and what creating the window does to it.

#include <functional>
#include <string>

#include "app/modal_user_interface.h"
#include "options/memory_settings_store.h"
#include "options/settings_store.h"
#include "report/report_session.h"
#include "session/main_window_state.h"

namespace wattora {

// What the main window holds besides its session state, made before it (the session's port is
// the modal one).
struct MainWindowPorts {
  explicit MainWindowPorts(UserInterface& port) : modal(port) {}
  ModalUserInterface modal;
  MemorySettingsStore ownMainWindowStore;
  MemorySettingsStore ownSetupStore;
  // The report actions' state and the device and mail client they output through.
  ReportSession report;
};

// A session whose form holds every component of the main window. Dialogs opened through its
// port run the window's deactivated and activated handlers around them.
struct MainWindow : MainWindowPorts, MainWindowState {
  // Keeps its settings in memory.
  explicit MainWindow(UserInterface& port);
  // Keeps the first-start mark and the recent list in `mainWindowStore` and the program
  // options in `setupStore`.
  MainWindow(UserInterface& port, SettingsStore& mainWindowStore, SettingsStore& setupStore);

  SettingsStore& mainWindowStore;
  SettingsStore& setupStore;
  // The user's data folder (UTF-8), where an analysis with unsaved changes is kept when the
  // program ends on an unexpected error; empty: nowhere.
  std::string RecoveryFolder;
  // The main window's own values are written as they change; a store that cannot keep them
  // is told once a session.
  bool MainWindowStoreFailureTold = false;
  // Set by the Shown event: the first-run question is asked when kFirstRunTimer runs out.
  bool FirstRunQuestionDue = false;
  // Set by the CloseRequested event: whether the program may end.
  bool CloseAllowed = false;
  // How the desktop shows the Compare All Systems window (modal); empty where there is none.
  std::function<void()> SystemsComparisonWindow;
};

// What creating the main window does to the core state: the currency symbol back to "$",
// the first build of the parameter table, the binding of the input fields.
void CreateMainWindow(MainWindowState& state);

// Rebuilds the parameter table for the active application and units, refreshes the money
// and power labels and binds the input fields again.
void RebuildParameterTable(MainWindowState& state);

}  // namespace wattora
