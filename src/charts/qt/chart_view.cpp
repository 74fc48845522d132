#include "charts/qt/chart_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace wattora {

ChartView::ChartView(QWidget* parent) : QChartView(new QChart, parent), scene_(chart()) {
  setRenderHint(QPainter::Antialiasing);
  setFrameShape(QFrame::NoFrame);
  setRubberBand(QChartView::NoRubberBand);
  setMinimumSize(120, 90);
}

void ChartView::Sync(const Chart& chart) {
  if (!isVisible()) {
    pending_ = &chart;
    return;
  }
  Apply(chart);
}

void ChartView::showEvent(QShowEvent* event) {
  QChartView::showEvent(event);
  if (pending_ != nullptr) Apply(*pending_);
}

void ChartView::Apply(const Chart& chart) {
  pending_ = nullptr;
  scene_.Sync(chart);
  const QString title = QString::fromStdString(chart.Title);
  if (accessibleName() != title) setAccessibleName(title);
}

void ChartView::SetNumberSeparators(const NumberSeparators& separators) {
  scene_.SetNumberSeparators(separators);
}

void ChartView::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) emit clicked();
}

void ChartView::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  scene_.Relayout();
}

}  // namespace wattora
