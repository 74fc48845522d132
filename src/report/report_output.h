#pragma once
// The report step's four "GO!" actions and what they run: the preview, printing, the export
// dialog with its save dialog, extension rules and replace question, and the e-mail dialog
// with the PDF attachment and the hand-over to the mail client.

#include <string>
#include <string_view>

#include "report/report_session.h"
#include "session/main_window_state.h"

namespace wattora {

// "View", "Print", "Export" and "E-mail Energy Analysis Report". Each resets the export kind
// last chosen and reports a failure that escapes it as a plain message (IDS_35, IDS_34,
// IDS_36, IDS_37).
void ViewReportCommand(MainWindowState& state, ReportSession& session);
void PrintReportCommand(MainWindowState& state, ReportSession& session);
void ExportReportCommand(MainWindowState& state, ReportSession& session);
void EmailReportCommand(MainWindowState& state, ReportSession& session);

// Builds, fills and outputs the report. For the export kinds, `exportOptions` is the export
// dialog's options box.
void OutputReport(MainWindowState& state, ReportSession& session, ReportKind kind, bool exportOptions = false);

// The path an export writes for the path chosen in its save dialog: the extension replaced
// by the kind's (".pdf", ".rtf", ".xls", ".xlsx"), or appended.
std::string ExportFilePath(std::string_view chosen, ReportKind kind);

// The export file name proposed for an analysis file: its name without folder and extension,
// or "KRAProject" for none.
std::string ProposedExportName(std::string_view currentFileName);

// Writes the report as a PDF file into the private temporary folder; the attachment's path,
// or empty on any failure (no message).
std::string MakeMailAttachment(MainWindowState& state, ReportSession& session);

// Hands one message to the mail client; returns the mail interface's result code (-1 when
// there is none, after the message IDS_51).
int SendMailWithAttachment(UserInterface& ui, MailClient& mail, std::string_view subject, std::string_view body,
                           std::string_view path, std::string_view address);

}  // namespace wattora
