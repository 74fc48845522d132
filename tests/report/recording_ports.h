/*
 * Test doubles for the report's output ports: RecordingDevice stands in for the printer and file
 * writer, and RecordingMail stands in for the mail client. Each call is appended to a public log,
 * so a test can check which outputs ran and in what order. The public flags, set before a call,
 * decide what each call answers. The device keeps a reference to the window state it was built
 * with and samples ReportBusy at every output, so that state must outlive the device.
 */
#pragma once
// A report device and a mail client that record what they are asked and answer as told.

#include <optional>
#include <string>
#include <vector>

#include "report/mail_client.h"
#include "report/report_device.h"
#include "session/main_window_state.h"

namespace wattora::testing {

class RecordingDevice : public ReportDevice {
 public:
  explicit RecordingDevice(const MainWindowState& state) : state_(state) {}

  bool printerChosen = true;
  bool printWorks = true;
  bool writeWorks = true;
  std::string xlsxProblem;  // what a failed XLSX export says of its cause
  std::vector<std::string> calls;
  // One entry per Preview, Print, MakePdf or MakeXlsx call, in call order; the print dialog adds
  // none.
  std::vector<bool> busyDuringOutput;  // ReportBusy while each output ran
  ReportModel lastReport;

  bool ChoosePrinter() override {
    calls.push_back("print dialog");
    return printerChosen;
  }
  bool Preview(const ReportModel& report, bool thumbnails) override {
    Record(report, thumbnails ? "preview with thumbnails" : "preview");
    return true;
  }
  bool Print(const ReportModel& report) override {
    Record(report, "print");
    return printWorks;
  }
  std::optional<std::string> MakePdf(const ReportModel& report, const ExportOptions&) override {
    Record(report, "pdf");
    return Made("%PDF-1.4 recorded\n");
  }
  std::optional<std::string> MakeXlsx(const CellSheet& sheet, std::string& problem) override {
    calls.push_back("xlsx");
    busyDuringOutput.push_back(state_.ReportBusy);
    if (!writeWorks) problem = xlsxProblem;
    return Made(std::to_string(sheet.cells.size()));
  }

 private:
  void Record(const ReportModel& report, std::string call) {
    calls.push_back(std::move(call));
    busyDuringOutput.push_back(state_.ReportBusy);
    lastReport = report;
  }
  // Shared by MakePdf and MakeXlsx: with writeWorks false the call gives no content at all, even
  // though MakeXlsx still logs the call and sets the problem text.
  std::optional<std::string> Made(std::string content) const {
    if (!writeWorks) return std::nullopt;
    return content;
  }

  const MainWindowState& state_;
};

class RecordingMail : public MailClient {
 public:
  MailResult answer;
  std::vector<MailMessage> sent;
  MailResult Send(const MailMessage& message) override {
    sent.push_back(message);
    return answer;
  }
};

}  // namespace wattora::testing
