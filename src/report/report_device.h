#pragma once
// What lays the report out on a device and makes the formats that need a toolkit: the
// preview window, the printer, PDF, the Excel 2007 workbook and the pictures the RTF file
// embeds. The desktop program implements it with Qt; the defaults fail, as on a system
// without any of these.

#include <optional>
#include <string>

#include "report/cell_sheet.h"
#include "report/report_model.h"

namespace wattora {

// Choices of an export filter's own options dialog.
struct ExportOptions {
  std::string documentTitle;   // PDF: the document's title
  bool includePictures = true;  // RTF: the logos and charts
};

// A picture for a file that embeds it: PNG bytes and the pixel size.
struct PictureData {
  std::string png;
  int width = 0;
  int height = 0;
};

class ReportDevice {
 public:
  virtual ~ReportDevice() = default;
  // The system's print dialog; true when the user chose a printer and confirmed.
  virtual bool ChoosePrinter() { return false; }
  // The modal preview window, with page thumbnails when asked; false when it cannot be shown.
  virtual bool Preview(const ReportModel& report, bool thumbnails) {
    (void)report;
    (void)thumbnails;
    return false;
  }
  // Prints on the printer chosen last; false when printing fails.
  virtual bool Print(const ReportModel& report) {
    (void)report;
    return false;
  }
  // The options dialog of the PDF or RTF filter; false when the user cancels it.
  virtual bool EditExportOptions(int kind, ExportOptions& options) {
    (void)kind;
    (void)options;
    return true;
  }
  // The report as the bytes of a PDF file; nullopt when it cannot be made. The caller saves
  // them, as it saves every file it writes.
  virtual std::optional<std::string> MakePdf(const ReportModel& report, const ExportOptions& options) {
    (void)report;
    (void)options;
    return std::nullopt;
  }
  // The sheet as the bytes of an Excel 2007 workbook; nullopt on failure, and `problem` then
  // says why when the device knows more than that it failed (the message shows it under the
  // general one).
  virtual std::optional<std::string> MakeXlsx(const CellSheet& sheet, std::string& problem) {
    (void)sheet;
    (void)problem;
    return std::nullopt;
  }
  // A picture of the report (logo or chart) for an RTF file; nullopt leaves it out.
  virtual std::optional<PictureData> RenderPicture(const ReportPicture& picture) {
    (void)picture;
    return std::nullopt;
  }
};

}  // namespace wattora
