#pragma once
// What the report actions keep between outputs, and the ports they write through.

#include <functional>
#include <string>

#include "files/analysis_file_writer.h"
#include "report/Rep2.h"
#include "report/mail_client.h"
#include "report/private_temp_folder.h"
#include "report/report_device.h"

namespace wattora {

struct ReportSession {
  ReportDevice* device = &noDevice;
  MailClient* mail = &noMail;
  // The kind of the last output started from the export dialog; every "GO!" resets it.
  ReportKind lastExportKind = ReportKind::Preview;
  // Set by preview, export and e-mail, cleared by print: pages are laid out without asking
  // the system for a printer.
  bool printerFreeLayout = false;
  std::function<std::string()> today = ShortDateText;
  // The folder of the e-mail attachment.
  PrivateTempFolder tempFolder;
  // The page "Comparison of All Systems" of the analysis, printed when the program options ask
  // for it; none: the report never has it.
  std::function<AllSystemsPage(const MainWindowState&)> allSystemsPage;

  ReportDevice noDevice;
  NoMailClient noMail;
};

}  // namespace wattora
