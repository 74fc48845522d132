#pragma once
// Draws a chart of the form onto any painter: the report's pages, a printer, a PDF or an image.
// It draws as vectors (text stays text) through the same translation as the screen's views.

#include <QPainter>
#include <QRectF>

#include "analysis/number_notation.h"
#include "ui/chart_model.h"

namespace wattora {

// Fills `area` (in the painter's coordinates) with the chart. The chart is laid out for the
// area's physical size, so that its fonts and lines keep their screen proportions on a
// high-resolution device and in a painter already scaled to 1/96 inch.
void DrawChart(const Chart& chart, QPainter& painter, const QRectF& area,
               const NumberSeparators& separators = {".", ","});

// The area's size in pixels of 1/96 inch.
QSizeF LogicalChartSize(const QPainter& painter, const QRectF& area);

}  // namespace wattora
