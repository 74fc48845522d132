#pragma once
// A chart of the form on the screen: a Qt Charts view kept up to date by Sync, which reports a
// click on it.

#include <QChartView>

#include "charts/qt/chart_scene.h"
#include "ui/chart_model.h"

namespace wattora {

class ChartView : public QChartView {
  Q_OBJECT

 public:
  explicit ChartView(QWidget* parent = nullptr);

  // Updates only what changed since the last call (see ChartScene::Sync). A hidden view waits
  // until it is shown, so that an edit costs only the charts on the screen; the chart must
  // live until then.
  void Sync(const Chart& chart);
  void SetNumberSeparators(const NumberSeparators& separators);
  const ChartScene& Scene() const { return scene_; }

 signals:
  // A press and release of the left mouse button on the chart.
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Apply(const Chart& chart);

  ChartScene scene_;
  const Chart* pending_ = nullptr;
  bool pressed_ = false;
};

}  // namespace wattora
