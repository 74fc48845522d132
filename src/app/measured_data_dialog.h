#pragma once
// "Import Measured Data...": the dialog that bins a logger or building-management export into
// the duty cycle. What the dialog shows for the choices made in it, and what OK types into
// which field, are decided here; the dialog only draws and forwards.

#include <string_view>

#include "app/main_window.h"
#include "ui/user_interface.h"

namespace wattora {

// The help topic of the dialog.
inline constexpr std::string_view kMeasuredDataHelpTopic = "Measured_Data";

// What the dialog shows for `choices`: the file's columns, the figures the import found or why
// it found nothing, the shares as the duty-cycle page's chart would draw them and the operating
// time the option would set. Reads the file; changes nothing of the analysis.
MeasuredDataPreview PreviewMeasuredData(const MainWindowState& state, const MeasuredDataChoices& choices);

// Types what the file gives for `choices` into the duty-cycle fields (and, when chosen, the
// operating time) through the event path; false, with nothing changed, when the file gives no
// duty cycle.
bool ApplyMeasuredData(MainWindow& window, const MeasuredDataChoices& choices);

// The command of the duty-cycle page's button and the Energy Analysis menu's item: the dialog
// over the analysis; OK applies its choices, Cancel changes nothing. Without an analysis there
// is nothing to import into: a beep.
void ImportMeasuredDataCommand(MainWindow& window);

}  // namespace wattora
