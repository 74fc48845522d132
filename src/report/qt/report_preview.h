#pragma once
// The report's preview window: the toolkit's print preview over a printer-free page layout,
// titled with the report's caption, zoomed to fit the page, with a tab of page thumbnails
// when the option asks for it. Its print button prints through `print`; page setup and
// orientation stay as the report is designed.

#include <QPrintPreviewDialog>
#include <functional>

#include "report/qt/report_painter.h"
#include "report/report_model.h"

class QPrintPreviewWidget;
class QListWidget;

namespace wattora {

class ReportPreviewDialog : public QPrintPreviewDialog {
  Q_OBJECT

 public:
  ReportPreviewDialog(const ReportModel& report, ChartPainter charts, bool thumbnails, std::function<void()> print,
                      QPrinter* printer, QWidget* parent = nullptr);

  QPrintPreviewWidget* PreviewWidget() const { return preview_; }
  // The thumbnails list; nullptr without the option.
  QListWidget* Thumbnails() const { return thumbnails_; }
  // The toolbar's print action, which runs `print`.
  QAction* PrintAction() const { return printAction_; }

 private:
  void AddThumbnails();

  const ReportModel& report_;
  ChartPainter charts_;
  QPrintPreviewWidget* preview_ = nullptr;
  QListWidget* thumbnails_ = nullptr;
  QAction* printAction_ = nullptr;
};

// A page of the report as a small picture, `width` pixels wide.
QImage RenderReportPage(const ReportModel& report, int page, int width, const ChartPainter& charts);

}  // namespace wattora
