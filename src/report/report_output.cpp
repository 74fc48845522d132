/*
 * Runs the report commands of the main window: preview, print, export to a file, and mail as a PDF
 * attachment. Each command runs through RunReportAction, which resets the remembered export kind
 * and turns an escaping exception into the command's message. OutputReport builds a freshly filled
 * model, marks the window busy and hands the model to the ReportDevice or to ExportReport.
 * ExportReport asks for a file name, checks the extension and whether the file already exists, and
 * lets WriteExport make the bytes in memory before they are saved. Mail saves a PDF in the
 * session's temporary folder and passes its path to the mail client.
 */
#include "report/report_output.h"

#include <cctype>
#include <exception>
#include <filesystem>
#include <optional>

#include "files/file_io.h"
#include "report/report_design.h"
#include "report/rtf_writer.h"
#include "report/spreadsheet_layout.h"
#include "report/xls_writer.h"
#include "ui/fatal.h"
#include "ui/messages.h"

namespace wattora {
namespace {

// The name proposed when the analysis has no file name yet.
constexpr std::string_view kDefaultExportName = "KRAProject";

// The export formats: save dialog filter and title, the two accepted forms of the
// extension (the first is the one written).
struct ExportFormat {
  ReportKind kind;
  std::string_view filter;
  std::string_view title;
  std::string_view extension;
  std::string_view upperExtension;
};

// Keys of the message holder table. Preview and Print have no entry, so FormatOf returns null for
// them.
constexpr ExportFormat kFormats[] = {
    {ReportKind::Pdf, "IDS_129", "IDS_130", "IDS_131", "IDS_132"},
    {ReportKind::Rtf, "IDS_147", "IDS_148", "IDS_149", "IDS_150"},
    {ReportKind::Xls, "IDS_162", "IDS_163", "IDS_164", "IDS_165"},
    {ReportKind::Xlsx, "XLSX_FILTER", "XLSX_TITLE", "XLSX_LOWER", "XLSX_UPPER"},
};

const ExportFormat* FormatOf(ReportKind kind) {
  for (const ExportFormat& format : kFormats) {
    if (format.kind == kind) return &format;
  }
  // A null result makes ExportReport return without doing anything and leaves ExportFilePath's
  // path unchanged.
  return nullptr;
}

std::string_view Holder(std::string_view key) { return Message(TextTable::MessageHolder, key); }

// Several texts of the message holder joined with line breaks.
std::string HolderLines(std::initializer_list<std::string_view> keys) {
  std::string text;
  for (std::string_view key : keys) {
    // '\r' goes only between texts, not before the first or after the last.
    if (!text.empty()) text += '\r';
    text += Holder(key);
  }
  return text;
}

void ShowPlain(UserInterface& ui, std::string_view text, std::string_view key) {
  Ask(ui, MessageType::Plain, text, {Button::OK}, key);
}

// Sets ReportBusy for its lifetime.
class BusyScope {
 public:
  explicit BusyScope(MainWindowState& state) : state_(state) { state_.ReportBusy = true; }
  // The flag is cleared on every way out of the scope, exceptions included.
  ~BusyScope() { state_.ReportBusy = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  MainWindowState& state_;
};

// A "GO!" action: the export kind last chosen goes back to none, and what escapes the action
// is reported with the action's message of the main window.
template <typename Action>
void RunReportAction(MainWindowState& state, ReportSession& session, std::string_view failureKey, Action action) {
  // Set before the action runs; OutputReport replaces it only for an export, so preview, print and
  // mail otherwise fill the report as for no export.
  session.lastExportKind = ReportKind::Preview;
  try {
    action();
  } catch (const std::exception&) {
    // The program is ending: that is not the action's failure to report.
    if (FatalErrorInProgress()) throw;
    state.ReportBusy = false;
    ShowPlain(state.ui, Message(TextTable::MainWindow, failureKey), failureKey);
  }
}

// The steps run in this order on a fresh design: the top with the session's date, the body, the
// fill for the given export kind, and then the all-systems page. That page is filled only when the
// option is on and the session supplies the data for it.
ReportModel CreateFilledReport(MainWindowState& state, ReportSession& session, ReportKind lastExportKind) {
  ReportModel report = CreateReport();
  FillReportTop(report, state, session.today());
  PrepareReportBody(report, state);
  FillReport(report, state, lastExportKind);
  if (state.options.ReportAllSystemsPage && session.allSystemsPage) {
    FillAllSystemsPage(report, session.allSystemsPage(state));
  }
  return report;
}

// A file name's extension, from the last "." of its name on; a dot in a folder name is not
// one.
std::string ExtensionOf(const std::string& path) {
  // The dot is included: "a.b/plan.pdf" gives ".pdf", and "plan" gives "".
  return PathToUtf8(PathFromUtf8(path).extension());
}

std::string WithExtension(const std::string& path, std::string_view extension) {
  std::filesystem::path replaced = PathFromUtf8(path);
  // Replaces an extension or adds one: "plan.txt" becomes "plan" with the format's extension.
  replaced.replace_extension(PathFromUtf8(extension));
  return PathToUtf8(replaced);
}

// False when the export failed; `problem` then holds what the device knows of the cause.
bool WriteExport(MainWindowState& state, ReportSession& session, ReportModel& report, ReportKind kind,
                 const std::string& path, bool exportOptions, std::string& problem) {
  ExportOptions options;
  options.documentTitle = report.caption;
  if (exportOptions && (kind == ReportKind::Pdf || kind == ReportKind::Rtf)) {
    bool confirmed = true;
    state.ui.RunModal([&] { confirmed = session.device->EditExportOptions(static_cast<int>(kind), options); });
    // A cancelled options dialog returns true: nothing is written and no error shows; the export
    // just ends.
    if (!confirmed) return true;
  }
  // Every format is made in memory first and saved the one careful way.
  std::optional<std::string> bytes;
  switch (kind) {
    case ReportKind::Pdf: bytes = session.device->MakePdf(report, options); break;
    case ReportKind::Rtf:
      // The writer asks for each picture through this callback; with pictures turned off every
      // answer is nullopt, so none is embedded.
      bytes = WriteRtf(report, [&](const ReportPicture& picture) -> std::optional<PictureData> {
        if (!options.includePictures) return std::nullopt;
        return session.device->RenderPicture(picture);
      });
      break;
    case ReportKind::Xls:
    case ReportKind::Xlsx: {
      // The model is rearranged in place; it is the model this OutputReport call built, and it is
      // not used again afterwards.
      RearrangeForSpreadsheet(report);
      const CellSheet sheet = LayOutCells(report, state.units);
      // Only the XLSX device can fill `problem`; the XLS bytes come from WriteXls.
      bytes = kind == ReportKind::Xlsx ? session.device->MakeXlsx(sheet, problem) : WriteXls(sheet);
      break;
    }
    // Not file formats: `bytes` stays empty. ExportReport never reaches this for them, since they
    // have no ExportFormat.
    case ReportKind::Preview:
    case ReportKind::Print: break;
  }
  // False both when no bytes were made and when saving them fails.
  return bytes && SaveFileBytes(PathFromUtf8(path), *bytes);
}

void ExportReport(MainWindowState& state, ReportSession& session, ReportModel& report, ReportKind kind,
                  const std::string& proposedName, bool exportOptions) {
  const ExportFormat* format = FormatOf(kind);
  if (format == nullptr) return;
  FileDialogRequest request;
  request.title = Holder(format->title);
  request.filter = FileDialogFilter(Holder(format->filter), true);
  // Drops the first character, the leading dot that the extension text carries in the form
  // ExtensionOf returns.
  request.defaultExtension = std::string(Holder(format->extension)).substr(1);
  request.initialName = proposedName;
  const std::optional<std::string> chosen = state.ui.ChooseFileToSave(request);
  if (!chosen || chosen->empty()) return;

  const std::string extension = ExtensionOf(*chosen);
  // A name without an extension passes silently. A different one only draws a warning, and
  // ExportFilePath still writes the format's own extension, so "plan.txt" is saved under "plan"
  // with the format's extension.
  if (!extension.empty() && extension != Holder(format->extension) && extension != Holder(format->upperExtension)) {
    ShowMessage(state.ui, TextTable::MessageHolder, MessageType::Warning, "IDS_133", {Button::OK});
  }
  const std::string path = ExportFilePath(*chosen, kind);
  std::error_code error;
  // With the error_code form, a failed existence check counts as no file instead of throwing.
  if (std::filesystem::exists(PathFromUtf8(path), error)) {
    const std::string question = path + std::string(Holder("IDS_135")) + '\r' + std::string(Holder("IDS_136"));
    // Any answer but Yes leaves the file alone and ends the export.
    if (Ask(state.ui, MessageType::Warning, question, {Button::Yes, Button::No}, "IDS_135") != Button::Yes) return;
  }
  std::string problem;
  if (!WriteExport(state, session, report, kind, path, exportOptions, problem)) {
    std::string text(Holder("IDS_137"));
    // The device's cause, when it knows one, goes on its own line under the general message.
    if (!problem.empty()) text += '\r' + problem;
    Ask(state.ui, MessageType::Error, text, {Button::OK}, "IDS_137");
  }
}

}  // namespace

std::string ExportFilePath(std::string_view chosen, ReportKind kind) {
  const ExportFormat* format = FormatOf(kind);
  if (format == nullptr) return std::string(chosen);
  return WithExtension(std::string(chosen), Holder(format->extension));
}

// Takes the name after the last slash or backslash and cuts it at the last dot: "C:\\data\\pump.x"
// gives "pump". A leading dot is kept, so ".x" stays ".x".
std::string ProposedExportName(std::string_view currentFileName) {
  if (currentFileName.empty()) return std::string(kDefaultExportName);
  // The analysis may come from either system: both separators end a folder.
  std::string_view name = currentFileName;
  if (const std::size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

void OutputReport(MainWindowState& state, ReportSession& session, ReportKind kind, bool exportOptions) {
  // This depends on the enum order: kinds from Pdf upward are exports, and Preview and Print come
  // before Pdf. Only exports are remembered.
  const bool exporting = static_cast<int>(kind) >= static_cast<int>(ReportKind::Pdf);
  if (exporting) session.lastExportKind = kind;
  ReportModel report = CreateFilledReport(state, session, session.lastExportKind);
  // The window stays busy from here to the end, through the file and options dialogs.
  BusyScope busy(state);
  try {
    const std::string proposedName = exporting ? ProposedExportName(state.record.CurrentFileName) : std::string();
    switch (kind) {
      case ReportKind::Preview: {
        bool shown = false;
        state.ui.RunModal([&] { shown = session.device->Preview(report, state.options.ShowReportThumbnails); });
        // Thrown so that the catch below shows the output failure message.
        if (!shown) throw std::runtime_error("no preview");
        break;
      }
      case ReportKind::Print:
        if (!session.device->Print(report)) {
          ShowPlain(state.ui, HolderLines({"IDS_126", "IDS_127", "IDS_128"}), "IDS_126");
        }
        break;
      default: ExportReport(state, session, report, kind, proposedName, exportOptions); break;
    }
  } catch (const std::exception&) {
    // A fatal error in progress passes through unreported, as in RunReportAction.
    if (FatalErrorInProgress()) throw;
    ShowPlain(state.ui, HolderLines({"IDS_221", "IDS_127", "IDS_128"}), "IDS_221");
  }
}

void ViewReportCommand(MainWindowState& state, ReportSession& session) {
  RunReportAction(state, session, "IDS_35", [&] {
    // Preview, export and mail set this true and print sets it false, always before OutputReport
    // fills the report.
    session.printerFreeLayout = true;
    OutputReport(state, session, ReportKind::Preview);
  });
}

void PrintReportCommand(MainWindowState& state, ReportSession& session) {
  RunReportAction(state, session, "IDS_34", [&] {
    session.printerFreeLayout = false;
    bool chosen = false;
    // Cancelling the print dialog ends the command without any message.
    state.ui.RunModal([&] { chosen = session.device->ChoosePrinter(); });
    if (chosen) OutputReport(state, session, ReportKind::Print);
  });
}

void ExportReportCommand(MainWindowState& state, ReportSession& session) {
  RunReportAction(state, session, "IDS_36", [&] {
    session.printerFreeLayout = true;
    state.ui.ShowExportDialog([&](const ExportChoice& choice) {
      // The choice's kind is cast straight to ReportKind, so it must hold one of its values.
      OutputReport(state, session, static_cast<ReportKind>(choice.kind), choice.exportOptions);
    });
  });
}

void EmailReportCommand(MainWindowState& state, ReportSession& session) {
  RunReportAction(state, session, "IDS_37", [&] {
    session.printerFreeLayout = true;
    MailDraft draft;
    draft.to = state.form.Text("EmailFor");
    draft.subject = Message(TextTable::MainWindow, "IDS_88");
    state.ui.ShowMailDialog(draft, [&](MailDraft& mail) {
      // The status shows progress: "." when started, ".." while sending and "..." at the end, also
      // when no attachment could be made.
      mail.status = ".";
      const std::string attachment = MakeMailAttachment(state, session);
      // An empty path means the PDF failed, and then no mail is sent.
      if (!attachment.empty()) {
        mail.status = "..";
        SendMailWithAttachment(state.ui, *session.mail, mail.subject, mail.message, attachment, mail.to);
      }
      mail.status = "...";
    });
  });
}

// An empty result covers every failure: no temporary folder, no PDF, a failed save or an
// exception.
std::string MakeMailAttachment(MainWindowState& state, ReportSession& session) {
  try {
    const std::string& folder = session.tempFolder.Path();
    if (folder.empty()) return {};
    std::string_view name = Holder("IDS_224");
    while (!name.empty() && (name.front() == '\\' || name.front() == '/')) name.remove_prefix(1);
    const std::string path = PathToUtf8(PathFromUtf8(folder) / PathFromUtf8(name));
    ReportModel report = CreateFilledReport(state, session, session.lastExportKind);
    BusyScope busy(state);
    const std::optional<std::string> pdf = session.device->MakePdf(report, ExportOptions{report.caption, true});
    return pdf && SaveFileBytes(PathFromUtf8(path), *pdf) ? path : std::string();
  } catch (const std::exception&) {
    if (FatalErrorInProgress()) throw;
    return {};
  }
}

int SendMailWithAttachment(UserInterface& ui, MailClient& mail, std::string_view subject, std::string_view body,
                           std::string_view path, std::string_view address) {
  MailMessage message;
  message.subject = subject;
  message.noteText = body;
  // A recipient is set only for a non-empty address; its display text is the holder text followed
  // by the address.
  if (!address.empty()) {
    message.recipient = MailRecipient{std::string(address), std::string(Holder("IDS_48")) + std::string(address)};
  }
  if (!path.empty()) {
    message.attachment = MailAttachment{std::string(path), PathToUtf8(PathFromUtf8(path).filename()), -1};
  }
  const MailResult result = mail.Send(message);
  // A timeout is reported as a warning and its code is returned without the checks below.
  if (result.timedOut) {
    ShowMessage(ui, TextTable::MessageHolder, MessageType::Warning, "MAIL_TIMEOUT", {Button::OK});
    return result.code;
  }
  if (!result.available) {
    ShowMessage(ui, TextTable::MessageHolder, MessageType::Information, "IDS_51", {Button::OK});
    // -1 stands for no mail client available.
    return -1;
  }
  // A general failure is reported too: the mail client may not have shown anything itself.
  if (result.code > kMailLogonFailure || result.code == kMailFailure) {
    std::string text(Holder("IDS_52"));
    text += MailResultName(result.code);
    text += "]";
    Ask(ui, MessageType::Error, text, {Button::OK}, "IDS_52");
  }
  return result.code;
}

}  // namespace wattora
