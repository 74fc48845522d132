#pragma once
// Printing one chart: the check for a current printer, the print dialog, and the chart on the
// whole printable page.

#include <QPrinter>
#include <QWidget>

#include "analysis/number_notation.h"
#include "ui/chart_model.h"

namespace wattora {

// True when the system names a default printer.
bool HasUsableDefaultPrinter();

// A printer set up for the default printer, in its own page size or US Letter when it gives
// none, with the chart's title as the document name.
void PrepareChartPrinter(QPrinter& printer, const Chart& chart);

// Draws the chart over the whole printable area of one page; false when the printer could not
// be opened.
bool PrintChartPage(const Chart& chart, QPrinter& printer, const NumberSeparators& separators);

// Shows the print dialog for the default printer and prints the chart when the user confirms;
// false when the dialog was cancelled or nothing could be printed.
bool PrintChartWithDialog(const Chart& chart, QWidget* parent, const NumberSeparators& separators);

}  // namespace wattora
