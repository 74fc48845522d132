#pragma once
// The report device of the desktop program: the preview window, the system's print dialog
// and printer, PDF through QPdfWriter with the fonts embedded, the Excel 2007 workbook, and
// PNG pictures of the logos and charts for the RTF file.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "report/qt/report_painter.h"
#include "report/qt/xlsx_writer.h"
#include "report/report_device.h"

class QPrinter;
class QPrintPreviewDialog;

namespace wattora {

class QtReportDevice : public ReportDevice {
 public:
  QtReportDevice(QWidget* parent, ChartPainter charts);
  ~QtReportDevice() override;

  bool ChoosePrinter() override;
  bool Preview(const ReportModel& report, bool thumbnails) override;
  bool Print(const ReportModel& report) override;
  bool EditExportOptions(int kind, ExportOptions& options) override;
  std::optional<std::string> MakePdf(const ReportModel& report, const ExportOptions& options) override;
  std::optional<std::string> MakeXlsx(const CellSheet& sheet, std::string& problem) override;
  std::optional<PictureData> RenderPicture(const ReportPicture& picture) override;

  // The windows it opens, replaceable where no one can click (tests): the system's print
  // dialog over the printer (true when confirmed), the preview window (shown modally), the
  // options dialog of an export filter (false when cancelled), and a message.
  std::function<bool(QPrinter&)> printDialog;
  std::function<void(QPrintPreviewDialog&)> showPreview;
  std::function<bool(int kind, ExportOptions&)> optionsDialog;
  // The message of the preview's print button when printing fails.
  std::function<void(const QString&)> printFailed;
  // The library the XLSX export opens (a test names one that is missing).
  std::string xlsxLibrary = kXlsxLibraryName;

  // The printer of the last print dialog; nullptr before the first.
  QPrinter* Printer() const { return printer_.get(); }

 private:
  // The preview's print button: the print dialog and printing when the system has a printer,
  // else the message that printing failed.
  void PrintFromPreview(const ReportModel& report);

  QPointer<QWidget> parent_;
  ChartPainter charts_;
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace wattora
