#pragma once
// Paints the report model onto any paged device: the preview, a printer, a PDF writer. The
// design's 1/96 inch units are mapped to the device's own resolution, fonts included, so
// that nothing is scaled twice.

#include <QPageLayout>
#include <QRectF>
#include <functional>
#include <string_view>
#include <vector>

#include "report/report_model.h"

class QPainter;
class QPagedPaintDevice;

namespace wattora {

// Draws the named chart of the main window into the area (device coordinates).
using ChartPainter = std::function<void(std::string_view chartName, QPainter& painter, const QRectF& area)>;

// Where a text of a section placed at `sectionTop` is drawn, in design units from the top left
// of the printable area, measured with the font it is painted in: one rectangle per line
// that shows anything (as wide as the line's text), or the rectangle a wrapped block's lines
// fill. Nothing for a blank text.
std::vector<QRectF> ReportTextAreas(const ReportText& text, double sectionTop);

// US Letter portrait with the report's margins.
QPageLayout ReportPageLayout();

// Paints one page through a painter that is active on a device laid out with
// ReportPageLayout(); `dotsPerInch` is the device's resolution.
void PaintReportPage(const ReportModel& report, int page, QPainter& painter, double dotsPerInch,
                     const ChartPainter& charts);

// Lays the device out as the report's pages and paints them all. False when the device
// cannot be painted on (no printer, a file that cannot be written).
bool PaintReport(const ReportModel& report, QPagedPaintDevice& device, const ChartPainter& charts);

// Paints all pages through a painter already begun on a paged device (the preview's).
void PaintReportPages(const ReportModel& report, QPainter& painter, QPagedPaintDevice& device,
                      const ChartPainter& charts);

}  // namespace wattora
