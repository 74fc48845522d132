#pragma once
// When the program ends on an unexpected error, an analysis with unsaved changes is kept in
// a file of its own in the user's data folder; the next start offers to open it.

#include <string>
#include <string_view>

#include "app/main_window.h"

namespace wattora {

// Recovery files are named after the moment they were written, so that they sort by age:
// "Recovered analysis 2026-03-01 14-05-09.DMC".
inline constexpr std::string_view kRecoveryFilePrefix = "Recovered analysis ";
// The main window's settings value that holds the name of the last recovery file offered.
inline constexpr std::string_view kRecoverySection = "PRG";
inline constexpr std::string_view kRecoveryOfferedName = "RECOVERY";

// Writes the active analysis, when it has unsaved changes, to a new file in `folder` (made
// when missing, readable by the user only) in the analysis file format. Returns the file's
// path (UTF-8), or empty when there was nothing to keep or it could not be written. Never
// shows a message, never throws, and never replaces a file that exists.
std::string WriteRecoveryFile(MainWindowState& state, std::string_view folder);

// The newest recovery file in `folder` that has not been offered yet; empty when none.
std::string PendingRecoveryFile(std::string_view folder, const SettingsStore& mainWindowStore);

// At start-up: asks whether to open the pending recovery file of window.RecoveryFolder.
// "Yes" opens it as an analysis with unsaved changes and no file name (so that saving asks
// for one) and then removes the file; "No" keeps the file where it is. Each recovery file is
// offered once.
void OfferRecoveryFile(MainWindow& window);

}  // namespace wattora
