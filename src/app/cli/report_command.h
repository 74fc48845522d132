#pragma once
// The report command of the command-line programs: runs an analysis as calc does, moves to
// the report step, and exports the report through the export dialog's path (extension
// rules, replace question answered Yes).

#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string_view>

#include "options/settings_store.h"
#include "report/report_device.h"
#include "session/main_window_state.h"

namespace wattora {

struct ReportCommandPorts {
  // Makes the device with the PDF and XLSX writers for the window the command runs on;
  // empty: none.
  std::function<std::unique_ptr<ReportDevice>(const MainWindowState&)> makeDevice;
  const SettingsStore* setupStore = nullptr;  // the program options; nullptr: only --option
  std::string_view program = "wattora-cli";  // for the messages
};

// Exit status 0 when the report was written, 1 when the file cannot be read, the step change
// ended early or the export failed, 2 for wrong arguments.
int RunReportCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                     const ReportCommandPorts& ports);

}  // namespace wattora
