/*
 * Draws the main window's charts on the report's pages, and the bar chart that compares all
 * systems. MainWindowChartPainter returns a closure that draws a chart named by the report from
 * the main window's state, sending the all-systems name to PaintSystemsComparisonChart and every
 * other known chart to DrawChart.
 */
#include "app/qt/report_charts.h"

#include <algorithm>

#include "charts/qt/chart_drawing.h"
#include "report/report_design.h"

namespace wattora {
namespace {

constexpr QColor kDriveBar{0, 128, 0};
constexpr QColor kSelectedBar{192, 0, 0};
constexpr QColor kOtherBar{0, 64, 160};

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

ChartPainter MainWindowChartPainter(const MainWindowState& state) {
  // The closure keeps a reference to the state, which must outlive the painter.
  return [&state](std::string_view chartName, QPainter& painter, const QRectF& area) {
    if (chartName == kAllSystemsChartName) {
      PaintSystemsComparisonChart(ComparisonRows(state, CompareAllSystems(state)), painter, area, true);
      return;
    }
    // An unknown chart name draws nothing.
    if (!state.charts.Has(chartName)) return;
    const NumberSeparators separators{state.units.DecimalSeparator, state.units.ThousandsSeparator};
    DrawChart(state.charts.Named(chartName), painter, area, separators);
  };
}

void PaintSystemsComparisonChart(const std::vector<ComparisonRow>& rows, QPainter& painter, const QRectF& area,
                                 bool fontFromArea) {
  // The painter's state is saved and restored, so the font and pen set here do not reach later
  // drawing.
  painter.save();
  painter.fillRect(area, Qt::white);
  painter.setPen(Qt::black);
  if (fontFromArea) {
    QFont font(QStringLiteral("Liberation Sans"));
    // The pixel size is the area's width over 62 and at least 1: a 620-pixel-wide area gives
    // 10-pixel text.
    font.setPixelSize(std::max(1, static_cast<int>(area.width() / 62)));
    painter.setFont(font);
  }
  const QFontMetricsF metrics(painter.font());
  if (!rows.empty()) {
    double most = 0;
    // Each bar is scaled to the largest annual cost: costs of 1000 and 250 draw a full bar and a
    // quarter bar.
    for (const ComparisonRow& row : rows) most = std::max(most, row.AnnualEnergyCost);
    const double captionWidth = area.width() / 3;
    const double gap = metrics.height() / 3;
    const double top = area.top() + gap;
    // Each row gets an equal slot of the height below the top gap, at least one unit tall.
    const double slot = std::max(1.0, (area.bottom() - top - gap) / static_cast<double>(rows.size()));
    const double barSpace =
        area.width() - captionWidth - 3 * gap - metrics.horizontalAdvance(QStringLiteral("$ 000,000,000"));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const ComparisonRow& row = rows[i];
      const double y = top + static_cast<double>(i) * slot;
      painter.setPen(Qt::black);
      painter.drawText(QRectF(area.left() + gap, y, captionWidth - 2 * gap, slot), Qt::AlignRight | Qt::AlignVCenter,
                       Q(row.Cells[0]));
      // A zero or negative cost, or a largest cost of zero, draws no bar.
      const double share = most > 0 && row.AnnualEnergyCost > 0 ? row.AnnualEnergyCost / most : 0;
      const QRectF bar(area.left() + captionWidth, y + slot / 5, share * std::max(0.0, barSpace), slot * 3 / 5);
      // A row marked as the drive is green even when it is also the selected one.
      painter.fillRect(bar, row.Drive ? kDriveBar : row.Selected ? kSelectedBar : kOtherBar);
      painter.drawText(QRectF(bar.right() + 1.5 * gap, y, area.right() - bar.right() - 1.5 * gap, slot),
                       Qt::AlignLeft | Qt::AlignVCenter, Q(row.Cells[2]));
    }
  }
  painter.restore();
}

}  // namespace wattora
