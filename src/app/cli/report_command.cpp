/*
 * Runs the report command. The format flag and output name are taken out of the arguments, and
 * calc's parser reads everything else. The analysis runs on a headless main window and moves to
 * the report page unless --page is given. The export goes through the export dialog's path, with
 * the format and file name queued as the scripted dialog answers. Messages from the scripted
 * interface go to err, and on success the written path goes to out.
 */
#include "app/cli/report_command.h"

#include <optional>
#include <string>
#include <vector>

#include "app/cli/calc_command.h"
#include "app/main_window.h"
#include "report/report_output.h"
#include "ui/scripted_user_interface.h"

namespace wattora {
namespace {

// Page the run moves to when --page is not given.
constexpr int kReportPage = 5;

struct FormatArgument {
  std::string_view flag;
  ReportKind kind;
  // PDF and XLSX need the device from ports.makeDevice; RTF and XLS are written without it.
  bool needsDevice;
};

constexpr FormatArgument kFormatArguments[] = {
    {"--pdf", ReportKind::Pdf, true},
    {"--rtf", ReportKind::Rtf, false},
    {"--xls", ReportKind::Xls, false},
    {"--xlsx", ReportKind::Xlsx, true},
};

// calc's options that take a value. Their value is copied with them, so a value spelled like a
// format flag (a file named "--pdf") is not taken as one.
bool TakesValue(std::string_view flag) {
  for (std::string_view option : {"--option", "--set", "--click", "--menu", "--tab", "--new", "--save-as", "--page",
                                  "--duty-from", "--duty-column", "--duty-unit"}) {
    if (flag == option) return true;
  }
  return false;
}

struct ReportRequest {
  CalcRequest run;
  ReportKind kind = ReportKind::Pdf;
  bool needsDevice = false;
  std::string output;
};

// What the messages start with: "wattora-cli report", or the report program's own name.
std::string CommandLabel(std::string_view program) {
  return program == "wattora-cli" ? "wattora-cli report" : std::string(program);
}

std::optional<ReportRequest> ParseReportRequest(std::span<const std::string_view> args, std::string_view label,
                                                std::ostream& err) {
  ReportRequest request;
  std::vector<std::string_view> rest;
  bool pageGiven = false;
  int formats = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") {  // the rest are file names, for calc's reading
      // "--" and everything after it go to calc as they are, so format flags after "--" are read
      // as file names.
      rest.insert(rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
      break;
    }
    const FormatArgument* format = nullptr;
    for (const FormatArgument& candidate : kFormatArguments) {
      if (args[i] == candidate.flag) format = &candidate;
    }
    if (format == nullptr) {
      if (args[i] == "--page") pageGiven = true;
      rest.push_back(args[i]);
      // The value of calc's options goes along, whatever it looks like.
      if (TakesValue(args[i]) && i + 1 < args.size()) rest.push_back(args[++i]);
      continue;
    }
    if (i + 1 >= args.size()) {
      err << label << ": " << format->flag << " needs a file name\n";
      return std::nullopt;
    }
    // Every format flag is counted, and the last one's kind and file are kept; more than one fails
    // below.
    ++formats;
    request.kind = format->kind;
    request.needsDevice = format->needsDevice;
    request.output = std::string(args[++i]);
  }
  if (formats != 1) {
    err << label << ": give one of --pdf, --rtf, --xls or --xlsx with a file name\n";
    return std::nullopt;
  }
  std::optional<CalcRequest> run = ParseCalcRequest(rest, err, label);
  if (!run) return std::nullopt;
  request.run = std::move(*run);
  // An explicit --page, even one before the report page, is left as the user gave it.
  if (!pageGiven) request.run.page = kReportPage;
  return request;
}

void PrintMessages(const ScriptedUserInterface& ui, std::string_view label, std::ostream& err) {
  for (const MessageRequest& message : ui.Messages()) {
    std::string text = message.text;
    for (char& c : text) {
      if (c == '\r') c = ' ';
    }
    err << label << ": " << MessageTypeName(message.type) << ' ' << message.key << ": " << text << '\n';
  }
}

}  // namespace

int RunReportCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                     const ReportCommandPorts& ports) {
  const std::string label = CommandLabel(ports.program);
  std::optional<ReportRequest> request = ParseReportRequest(args, label, err);
  if (!request) return 2;
  // Checked before the analysis runs, so a missing writer is reported without doing the work.
  if (request->needsDevice && !ports.makeDevice) {
    err << label << ": PDF and XLSX files are written by wattora-report, which was not found "
        << "beside " << ports.program << "; RTF and XLS are written without it\n";
    return 2;
  }
  ScriptedUserInterface ui;
  MainWindow window(ui);
  std::unique_ptr<ReportDevice> device;
  if (ports.makeDevice) {
    // The window's report keeps only a raw pointer. The unique_ptr here owns the device until the
    // function returns, past the export.
    device = ports.makeDevice(window);
    window.report.device = device.get();
  }
  std::string problem;
  const CalcOutcome outcome = ExecuteCalcRequest(request->run, window, problem, ports.setupStore);
  switch (outcome) {
    case CalcOutcome::WrongRequest:
    case CalcOutcome::Unreadable:
      err << label << ": " << problem << "\n";
      return outcome == CalcOutcome::Unreadable ? 1 : 2;
    case CalcOutcome::EndedEarly:
      PrintMessages(ui, label, err);
      err << label << ": the analysis did not reach the report step\n";
      return 1;
    case CalcOutcome::Completed: break;
  }
  // Drops the run's messages, so only messages from the export decide the result below.
  ui.Clear();
  // The ReportKind value is passed as the export choice's index.
  ui.QueueExportChoice(ExportChoice{static_cast<int>(request->kind), false});
  ui.QueueFileChoice(request->output);
  ExportReportCommand(window, window.report);
  bool failed = false;
  for (const MessageRequest& message : ui.Messages()) {
    // Error and plain messages mean failure; other message types are printed but do not fail the
    // export.
    failed = failed || message.type == MessageType::Error || message.type == MessageType::Plain;
  }
  if (!ui.Messages().empty()) PrintMessages(ui, label, err);
  if (failed) return 1;
  // The path printed is the file name with the kind's extension rules applied, as ExportFilePath
  // gives it.
  out << ExportFilePath(request->output, request->kind) << '\n';
  return 0;
}

}  // namespace wattora
