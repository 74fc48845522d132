#include "charts/qt/chart_scene.h"

#include <QAreaSeries>
#include <QBrush>
#include <QLegend>
#include <QLegendMarker>
#include <QList>
#include <QPen>
#include <QPointF>
#include <algorithm>
#include <cmath>

#include "charts/qt/chart_look.h"

namespace wattora {
namespace {

// Bars take this share of the room between two neighbouring values, split among the bar
// series of the chart, which stand side by side.
constexpr double kBarShare = 0.7;
constexpr double kDefaultBarSpacing = 10;
// Room the chart keeps around its plot, in pixels of the chart: margins, axis labels, the
// left axis' title, and the title, bottom axis title and legend where the chart has them.
constexpr double kSideRoom = 80;
constexpr double kBaseRoom = 30;
constexpr double kTitleRoom = 24;
constexpr double kBottomTitleRoom = 18;
constexpr double kLegendRoom = 26;
// Room for one step of the left axis, and for a bottom label per character and around it.
constexpr double kPixelsPerLeftStep = 28;
constexpr double kPixelsPerLabelCharacter = 7;
constexpr double kLabelPadding = 20;
constexpr double kLeastPixelsPerBottomStep = 40;
constexpr int kMostSteps = 10;

int TargetSteps(double length, double pixelsPerStep) {
  return std::clamp(static_cast<int>(length / pixelsPerStep), 2, kMostSteps);
}

// Characters of the widest label the axis may get, roughly.
int LabelCharacters(const ChartAxis& axis, const DataExtent& data) {
  const double low = axis.AutomaticMinimum ? (data.empty ? 0 : data.low) : axis.Minimum;
  const double high = axis.AutomaticMaximum ? (data.empty ? 0 : data.high) : axis.Maximum;
  const double largest = std::max({std::abs(low), std::abs(high), 1.0});
  const int digits = static_cast<int>(std::floor(std::log10(largest))) + 1;
  const int decimals = std::max(FormatDecimals(axis.ValueFormat), 0);
  return digits + (digits - 1) / 3 + (decimals > 0 ? decimals + 1 : 0) + (low < 0 ? 1 : 0);
}

double BarSpacing(const std::vector<ChartPoint>& points) {
  double spacing = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const double gap = std::abs(points[i].x - points[i - 1].x);
    if (gap > 0 && (spacing == 0 || gap < spacing)) spacing = gap;
  }
  return spacing > 0 ? spacing : kDefaultBarSpacing;
}

// The outline of the bars as one line along the base: up, across and down at every value, so
// that the area under it is the bars.
QList<QPointF> BarOutline(const std::vector<ChartPoint>& points, int barIndex, int barCount) {
  QList<QPointF> outline;
  outline.reserve(static_cast<qsizetype>(points.size() * 4));
  const double width = kBarShare * BarSpacing(points) / barCount;
  const double offset = (barIndex - (barCount - 1) / 2.0) * width;
  for (const ChartPoint& p : points) {
    const double left = p.x + offset - width / 2;
    const double right = left + width;
    outline.append({QPointF(left, 0), QPointF(left, p.y), QPointF(right, p.y), QPointF(right, 0)});
  }
  return outline;
}

QList<QPointF> LinePoints(const std::vector<ChartPoint>& points) {
  QList<QPointF> line;
  line.reserve(static_cast<qsizetype>(points.size()));
  for (const ChartPoint& p : points) line.append(QPointF(p.x, p.y));
  return line;
}

// The axis lays out a tick item for every step of its range at once, also between the two
// calls that set them: a wide new range under a narrow old step would make millions of them.
// The wider step goes first, and no scale gets more ticks than an axis can show.
constexpr double kMostTicks = 1000;

void ApplyScale(QValueAxis& axis, const AxisScale& scale) {
  const double range = scale.maximum - scale.minimum;
  double step = scale.step;
  if (std::isfinite(range) && range > 0 && !(step > 0 && range / step <= kMostTicks)) step = range / 10;
  if (step > axis.tickInterval()) {
    axis.setTickInterval(step);
    axis.setRange(scale.minimum, scale.maximum);
  } else {
    axis.setRange(scale.minimum, scale.maximum);
    axis.setTickInterval(step);
  }
  axis.setLabelFormat(QStringLiteral("%.%1f").arg(scale.decimals));
}

}  // namespace

ChartScene::ChartScene(QChart* chart) : chart_(chart), bottom_(new QValueAxis), left_(new QValueAxis) {
  StyleChart(*chart_);
  chart_->setLocale(NumberLocale(separators_));
  StyleAxis(*bottom_);
  StyleAxis(*left_);
  chart_->addAxis(bottom_, Qt::AlignBottom);
  chart_->addAxis(left_, Qt::AlignLeft);
}

void ChartScene::SetNumberSeparators(const NumberSeparators& separators) {
  if (separators.decimal == separators_.decimal && separators.thousands == separators_.thousands) return;
  separators_ = separators;
  chart_->setLocale(NumberLocale(separators_));
}

QLineSeries* ChartScene::LineOf(std::string_view name) const {
  for (const Drawn& drawn : drawn_) {
    if (drawn.name == name) return drawn.line;
  }
  return nullptr;
}

QAbstractSeries* ChartScene::SeriesOf(std::string_view name) const {
  for (const Drawn& drawn : drawn_) {
    if (drawn.name == name) return drawn.shown;
  }
  return nullptr;
}

bool ChartScene::HoldsSeriesOf(const Chart& chart) const {
  if (drawn_.size() != chart.Order.size()) return false;
  for (std::size_t i = 0; i < drawn_.size(); ++i) {
    if (drawn_[i].name != chart.Order[i]) return false;
    if (drawn_[i].kind != chart.SeriesNamed(chart.Order[i]).Kind()) return false;
  }
  return true;
}

void ChartScene::Rebuild(const Chart& chart) {
  chart_->removeAllSeries();
  drawn_.clear();
  for (const std::string& name : chart.Order) {
    Drawn drawn;
    drawn.name = name;
    drawn.kind = chart.SeriesNamed(name).Kind();
    if (drawn.kind == SeriesKind::Bar) {
      // The area's own lower edge is the plot's bottom, where the bars stand. An area does not
      // own its edge, so the edge is its child.
      auto* bars = new QAreaSeries;
      drawn.line = new QLineSeries(bars);
      bars->setUpperSeries(drawn.line);
      drawn.shown = bars;
    } else {
      drawn.line = new QLineSeries;
      drawn.shown = drawn.line;
    }
    chart_->addSeries(drawn.shown);
    drawn.shown->attachAxis(bottom_);
    drawn.shown->attachAxis(left_);
    drawn_.push_back(std::move(drawn));
  }
  source_ = &chart;
}

void ChartScene::Sync(const Chart& chart) {
  const bool rebuilt = source_ != &chart || !HoldsSeriesOf(chart);
  if (rebuilt) Rebuild(chart);
  const int barCount = static_cast<int>(std::count_if(
      drawn_.begin(), drawn_.end(), [](const Drawn& d) { return d.kind == SeriesKind::Bar; }));
  int barIndex = 0;
  bool seriesChanged = false;
  for (Drawn& drawn : drawn_) {
    const ChartSeries& series = chart.SeriesNamed(drawn.name);
    if (!drawn.applied || drawn.revision != series.Revision()) {
      ApplySeries(drawn, series, barIndex, barCount);
      seriesChanged = true;
    }
    if (drawn.kind == SeriesKind::Bar) ++barIndex;
  }
  if (rebuilt || chart.Revision != chartRevision_) ApplyTitles(chart);
  if (!rebuilt && !seriesChanged && chart.Revision == chartRevision_) return;
  chartRevision_ = chart.Revision;
  bottomAxis_ = chart.Bottom;
  leftAxis_ = chart.Left;
  xs_ = {};
  ys_ = {};
  for (const Drawn& drawn : drawn_) {
    const ChartSeries& series = chart.SeriesNamed(drawn.name);
    if (!series.Active()) continue;
    for (const ChartPoint& p : series.Points()) {
      xs_.Include(p.x);
      ys_.Include(p.y);
    }
    if (drawn.kind == SeriesKind::Bar && !series.Points().empty()) ys_.Include(0);
  }
  ApplyAxes();
}

void ChartScene::ApplySeries(Drawn& drawn, const ChartSeries& series, int barIndex, int barCount) {
  if (!drawn.applied || drawn.points != series.Points()) {
    drawn.points = series.Points();
    drawn.line->replace(drawn.kind == SeriesKind::Bar ? BarOutline(drawn.points, barIndex, barCount)
                                                      : LinePoints(drawn.points));
  }
  const QColor color = ChartColor(series.Color());
  const QString title = QString::fromStdString(series.Title());
  if (drawn.kind == SeriesKind::Bar) {
    auto* bars = static_cast<QAreaSeries*>(drawn.shown);
    const bool hatched = series.Fill() == FillStyle::DiagonalCross;
    bars->setBrush(QBrush(color, hatched ? Qt::DiagCrossPattern : Qt::SolidPattern));
    QPen outline(hatched ? color : color.darker(150));
    outline.setWidthF(std::max(series.Width(), 1));
    bars->setPen(outline);
  } else {
    QPen pen(color);
    pen.setWidthF(std::max(series.Width(), 1));
    drawn.line->setPen(pen);
  }
  drawn.shown->setName(title);
  drawn.shown->setVisible(series.Active());
  ApplyLegendMarkers(drawn, series);
  drawn.revision = series.Revision();
  drawn.applied = true;
}

void ChartScene::ApplyLegendMarkers(const Drawn& drawn, const ChartSeries& series) {
  // An inactive series and one without a title have no place in the legend.
  const bool listed = series.Active() && !series.Title().empty();
  for (QLegendMarker* marker : chart_->legend()->markers(drawn.shown)) marker->setVisible(listed);
}

void ChartScene::ApplyTitles(const Chart& chart) {
  chart_->setTitle(QString::fromStdString(chart.Title));
  bottom_->setTitleText(QString::fromStdString(chart.Bottom.Title));
  left_->setTitleText(QString::fromStdString(chart.Left.Title));
  chart_->legend()->setVisible(chart.Legend);
}

void ChartScene::ApplyAxes() {
  const QSizeF size = chart_->size();
  const double plotWidth = size.width() - kSideRoom;
  double plotHeight = size.height() - kBaseRoom;
  if (!chart_->title().isEmpty()) plotHeight -= kTitleRoom;
  if (!bottom_->titleText().isEmpty()) plotHeight -= kBottomTitleRoom;
  if (chart_->legend()->isVisible()) plotHeight -= kLegendRoom;
  const double bottomStep = std::max(kLeastPixelsPerBottomStep,
                                     kPixelsPerLabelCharacter * LabelCharacters(bottomAxis_, xs_) + kLabelPadding);
  bottomScale_ = ScaleAxis(bottomAxis_, xs_, TargetSteps(plotWidth, bottomStep));
  leftScale_ = ScaleAxis(leftAxis_, ys_, TargetSteps(plotHeight, kPixelsPerLeftStep));
  ApplyScale(*bottom_, bottomScale_);
  ApplyScale(*left_, leftScale_);
}

void ChartScene::Relayout() {
  if (source_ != nullptr) ApplyAxes();
}

}  // namespace wattora
