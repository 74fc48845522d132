#include "charts/qt/chart_view.h"

#include <QChartView>
#include <QMouseEvent>
#include <QPainter>
#include <functional>
#include <utility>

namespace wattora {

// The Qt Charts view inside a ChartView: draws the chart, relays out its axes when resized and
// reports a left click. It takes no focus and has no accessible name of its own: the ChartView
// around it does both, so that Tab stops and a screen reader speaks the chart's title once.
class ChartCanvas : public QChartView {
 public:
  ChartCanvas(QWidget* parent, std::function<void()> onClick)
      : QChartView(new QChart, parent), scene_(chart()), onClick_(std::move(onClick)) {
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setRubberBand(QChartView::NoRubberBand);
    setFocusPolicy(Qt::NoFocus);
  }

  ChartScene& Scene() { return scene_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) onClick_();
  }

  void resizeEvent(QResizeEvent* event) override {
    QChartView::resizeEvent(event);
    scene_.Relayout();
  }

 private:
  ChartScene scene_;
  std::function<void()> onClick_;
  bool pressed_ = false;
};

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(120, 90);
  // As the Qt Charts view this stands for: it grows into the room it is given, and Tab, a click
  // or the wheel stop here, so that a click on a chart ends the edit of a field first.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setFocusPolicy(Qt::WheelFocus);
}

ChartCanvas& ChartView::Canvas() {
  if (canvas_ == nullptr) {
    canvas_ = new ChartCanvas(this, [this] { emit clicked(); });
    if (separators_) canvas_->Scene().SetNumberSeparators(*separators_);
    canvas_->setGeometry(rect());
    // A child made after its parent is shown stays hidden until told otherwise.
    canvas_->show();
  }
  return *canvas_;
}

const ChartScene& ChartView::Scene() { return Canvas().Scene(); }

void ChartView::Sync(const Chart& chart) {
  // The name a screen reader reads is the chart's title in the language, hidden or not.
  const QString title = QString::fromStdString(chart.Title);
  if (accessibleName() != title) setAccessibleName(title);
  if (!isVisible()) {
    pending_ = &chart;
    return;
  }
  Apply(chart);
}

void ChartView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Canvas();
  if (pending_ != nullptr) Apply(*pending_);
}

void ChartView::Apply(const Chart& chart) {
  pending_ = nullptr;
  Canvas().Scene().Sync(chart);
}

void ChartView::SetNumberSeparators(const NumberSeparators& separators) {
  separators_ = separators;
  if (canvas_ != nullptr) canvas_->Scene().SetNumberSeparators(separators);
}

void ChartView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (canvas_ != nullptr) canvas_->setGeometry(rect());
}

}  // namespace wattora
