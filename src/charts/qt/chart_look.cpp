/*
 * Gives every chart the same fixed look. It offers font and colour helpers, picks a locale from
 * the number separators, and styles a QChart and its value axes. ChartScene applies StyleChart and
 * StyleAxis once when it is built, and NumberLocale whenever the separators change.
 */
#include "charts/qt/chart_look.h"

#include <QBrush>
#include <QGraphicsLayout>
#include <QMargins>
#include <QPen>

namespace wattora {
namespace {

// These sizes are in 1/96-inch pixels for ChartFont, so the proportions stay the same at any
// output size.
constexpr int kTitlePixels = 15;
constexpr int kAxisTitlePixels = 12;
constexpr int kLabelPixels = 11;
constexpr int kLegendPixels = 12;
constexpr int kChartMargin = 6;
const QColor kGridColor(0xD8, 0xD8, 0xD8);

}  // namespace

QFont ChartFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

// Only the low 24 bits are read, as 0xRRGGBB: 0x3366CC gives red 0x33, green 0x66 and blue 0xCC.
// Any higher bits are ignored, and the colour is always opaque.
QColor ChartColor(std::uint32_t rgb) {
  return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>(rgb & 0xFF));
}

QLocale NumberLocale(const NumberSeparators& separators) {
  // A comma decimal picks a locale by its thousands separator: "." picks Germany, an apostrophe
  // picks Switzerland, and anything else, empty included, picks France with that locale's own
  // grouping.
  if (separators.decimal == ",") {
    if (separators.thousands == ".") return QLocale(QLocale::German, QLocale::Germany);
    if (separators.thousands == "'") return QLocale(QLocale::German, QLocale::Switzerland);
    return QLocale(QLocale::French, QLocale::France);
  }
  // Every other decimal gets the US locale. An empty thousands separator turns grouping off, so
  // 1234.5 is written "1234.5".
  QLocale locale(QLocale::English, QLocale::UnitedStates);
  if (separators.thousands.empty()) locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

void StyleChart(QChart& chart) {
  chart.setTheme(QChart::ChartThemeLight);
  chart.setAnimationOptions(QChart::NoAnimation);
  chart.setBackgroundRoundness(0);
  chart.setDropShadowEnabled(false);
  chart.setBackgroundBrush(Qt::white);
  chart.setBackgroundPen(Qt::NoPen);
  chart.setMargins(QMargins(kChartMargin, kChartMargin, kChartMargin, kChartMargin));
  // The chart fills its view or its area to the edge.
  chart.layout()->setContentsMargins(0, 0, 0, 0);
  chart.setTitleFont(ChartFont(kTitlePixels, true));
  chart.setTitleBrush(Qt::black);
  // Axis numbers are written through the chart's locale, which ChartScene sets from NumberLocale.
  chart.setLocalizeNumbers(true);
  QLegend* legend = chart.legend();
  legend->setAlignment(Qt::AlignBottom);
  legend->setFont(ChartFont(kLegendPixels));
  legend->setLabelColor(Qt::black);
}

void StyleAxis(QValueAxis& axis) {
  axis.setLabelsFont(ChartFont(kLabelPixels));
  axis.setLabelsColor(Qt::black);
  axis.setTitleFont(ChartFont(kAxisTitlePixels, true));
  axis.setTitleBrush(Qt::black);
  axis.setLinePenColor(Qt::black);
  axis.setGridLineColor(kGridColor);
  axis.setMinorTickCount(0);
  // Dynamic ticks anchored at 0 fall on multiples of the interval that ApplyScale sets; an
  // interval of 5 puts ticks at -5, 0, 5 and 10.
  axis.setTickType(QValueAxis::TicksDynamic);
  axis.setTickAnchor(0);
}

}  // namespace wattora
