#pragma once
// A chart of the form on the screen, kept up to date by Sync, which reports a click on it.
// The window holds many of these on pages that start hidden, so the view is a plain widget
// until it is first shown (or its scene is asked for): only then does it build its Qt Charts
// canvas, which it keeps from then on.

#include <QWidget>
#include <optional>

#include "analysis/number_notation.h"
#include "charts/qt/chart_scene.h"
#include "ui/chart_model.h"

namespace wattora {

class ChartCanvas;

class ChartView : public QWidget {
  Q_OBJECT

 public:
  explicit ChartView(QWidget* parent = nullptr);

  // Updates only what changed since the last call (see ChartScene::Sync). A hidden view waits
  // until it is shown, so that an edit costs only the charts on the screen; the chart must
  // live until then.
  void Sync(const Chart& chart);
  void SetNumberSeparators(const NumberSeparators& separators);
  // Builds the canvas if the view has not been shown yet; a chart waiting for the view to be
  // shown is not applied by this.
  const ChartScene& Scene();

 signals:
  // A press and release of the left mouse button on the chart.
  void clicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  ChartCanvas& Canvas();
  void Apply(const Chart& chart);

  ChartCanvas* canvas_ = nullptr;  // a child widget, built on first need
  const Chart* pending_ = nullptr;
  std::optional<NumberSeparators> separators_;
};

}  // namespace wattora
