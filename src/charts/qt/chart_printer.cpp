/*
 * Prints a single chart. It looks up the default printer and gives the QPrinter that printer's
 * name, a page size and a document name. An optional dialog then confirms the job, and DrawChart
 * fills the printable area of the page. PrepareChartPrinter runs before the dialog, so the dialog
 * opens with these settings.
 */
#include "charts/qt/chart_printer.h"

#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>

#include "charts/qt/chart_drawing.h"

namespace wattora {

bool HasUsableDefaultPrinter() {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  // A default printer with an empty name counts as no printer.
  return !printer.isNull() && !printer.printerName().isEmpty();
}

void PrepareChartPrinter(QPrinter& printer, const Chart& chart) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (!info.isNull()) printer.setPrinterName(info.printerName());
  // With no default printer, or one without a valid page size, the invalid QPageSize falls through
  // to Letter.
  const QPageSize own = info.isNull() ? QPageSize() : info.defaultPageSize();
  printer.setPageSize(own.isValid() ? own : QPageSize(QPageSize::Letter));
  // Margins are kept, so pageRect below is the printable area rather than the whole sheet.
  printer.setFullPage(false);
  printer.setDocName(QString::fromStdString(chart.Title.empty() ? std::string("Chart") : chart.Title));
}

bool PrintChartPage(const Chart& chart, QPrinter& printer, const NumberSeparators& separators) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The rectangle is placed at the origin in device pixels, the painter's own unit on the printer.
  // DrawChart then converts it through the printer's DPI.
  const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
  DrawChart(chart, painter, page, separators);
  // The page counts as printed only if end() succeeds.
  return painter.end();
}

bool PrintChartWithDialog(const Chart& chart, QWidget* parent, const NumberSeparators& separators) {
  QPrinter printer(QPrinter::HighResolution);
  PrepareChartPrinter(printer, chart);
  QPrintDialog dialog(&printer, parent);
  // A single chart is one page, so only whole-document printing is offered.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  if (dialog.exec() != QDialog::Accepted) return false;
  return PrintChartPage(chart, printer, separators);
}

}  // namespace wattora
