#pragma once
// A report device and a mail client that record what they are asked and answer as told.

#include <fstream>
#include <string>
#include <vector>

#include "files/file_io.h"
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
  bool WritePdf(const ReportModel& report, const std::string& path, const ExportOptions&) override {
    Record(report, "pdf " + path);
    return Write(path, "%PDF-1.4 recorded\n");
  }
  bool WriteXlsx(const CellSheet& sheet, const std::string& path, std::string& problem) override {
    calls.push_back("xlsx " + path);
    busyDuringOutput.push_back(state_.ReportBusy);
    if (!writeWorks) problem = xlsxProblem;
    return Write(path, std::to_string(sheet.cells.size()));
  }

 private:
  void Record(const ReportModel& report, std::string call) {
    calls.push_back(std::move(call));
    busyDuringOutput.push_back(state_.ReportBusy);
    lastReport = report;
  }
  bool Write(const std::string& path, const std::string& content) {
    if (!writeWorks) return false;
    std::ofstream(PathFromUtf8(path), std::ios::binary) << content;
    return true;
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
