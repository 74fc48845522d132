#pragma once
// The main window's session with every component of its form in place, and what creating
// the window does to it.

#include "session/main_window_state.h"

namespace wattora {

// A session whose form holds every component of the main window.
struct MainWindow : MainWindowState {
  explicit MainWindow(UserInterface& port);
};

// What creating the main window does to the core state: the currency symbol back to "$",
// the first build of the parameter table, the binding of the input fields.
void CreateMainWindow(MainWindowState& state);

// Rebuilds the parameter table for the active application and units, refreshes the money
// and power labels and binds the input fields again.
void RebuildParameterTable(MainWindowState& state);

}  // namespace wattora
