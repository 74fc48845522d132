#pragma once
// The look the program gives every chart: fonts, background, grid and axis colours, and the
// locale that writes axis numbers with the program's separators.

#include <QChart>
#include <QColor>
#include <QFont>
#include <QLocale>
#include <QValueAxis>
#include <cstdint>

#include "analysis/number_notation.h"

namespace wattora {

// Liberation Sans in pixels of 1/96 inch, so that a chart drawn at any size or resolution keeps
// its proportions.
QFont ChartFont(int pixelSize, bool bold = false);

QColor ChartColor(std::uint32_t rgb);

// A locale whose decimal point and thousands separator are the given ones, as far as a locale
// offers that pair; "." and "," otherwise.
QLocale NumberLocale(const NumberSeparators& separators);

void StyleChart(QChart& chart);
void StyleAxis(QValueAxis& axis);

}  // namespace wattora
