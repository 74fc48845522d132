// The headless report program: the report command of wattora-cli with the desktop toolkit
// linked, so that it also writes PDF (through the same renderer as the desktop program) and
// XLSX, and reads the program options from the settings store as the desktop program does.
//   wattora-report [--option KEY=VALUE]... (FILE | --new fan|pump) [--set NAME=TEXT]...
//                  [--click NAME]... (--pdf | --rtf | --xls | --xlsx) OUT
#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/report_command.h"
#include "app/qt/report_charts.h"
#include "options/qt/qt_settings_store.h"
#include "options/settings_trouble.h"
#include "options/qt/xdg_folders.h"
#include "report/qt/qt_report_device.h"

namespace {

// A command's standard error carries its own messages; Qt's note about a missing runtime folder
// (a shell without a desktop session) is left out, everything else passes.
QtMessageHandler toolkitHandler = nullptr;

void LeaveOutRuntimeFolderNote(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  if (toolkitHandler) {
    toolkitHandler(type, context, message);
  } else {
    std::cerr << qFormatLogMessage(type, context, message).toStdString() << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  wattora::IgnoreRelativeXdgFolders();
  toolkitHandler = qInstallMessageHandler(LeaveOutRuntimeFolderNote);
  // No window is shown: without a choice of the caller, no display is needed either.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The toolkit sees no argument: every one is the command's, even one that looks like a Qt
  // option (an output file named "-reverse").
  int toolkitArgc = argc > 0 ? 1 : 0;
  QApplication application(toolkitArgc, argv);
  wattora::QtSettingsStore setup(wattora::kSetupSettingsKey);
  wattora::ReportCommandPorts ports;
  // wattora-cli's report command runs this program under its own name.
  const std::string program = std::filesystem::path(argc > 0 ? argv[0] : "").filename().string();
  ports.program = program == "wattora-cli" ? "wattora-cli" : "wattora-report";
  // Settings the program cannot have written were set aside as the store opened: said once.
  if (const std::string copy = setup.TakeSetAsideCopy(); !copy.empty()) {
    std::string text = wattora::SetAsideSettingsText(copy);
    std::replace(text.begin(), text.end(), '\r', ' ');
    const std::string label = ports.program == "wattora-cli" ? "wattora-cli report" : std::string(ports.program);
    std::cerr << label << ": " << wattora::MessageTypeName(wattora::MessageType::Warning)
              << " SETTINGS_SET_ASIDE: " << text << '\n';
  }
  ports.setupStore = &setup;
  ports.makeDevice = [](const wattora::MainWindowState& state) {
    return std::make_unique<wattora::QtReportDevice>(nullptr, wattora::MainWindowChartPainter(state));
  };
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return wattora::RunReportCommand(args, std::cout, std::cerr, ports);
}
