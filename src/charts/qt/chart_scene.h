#pragma once
// Turns a chart of the form into a Qt Charts chart and keeps it up to date. The screen's views,
// the chart printout and the report all draw through this one translation.

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/number_notation.h"
#include "charts/qt/axis_scale.h"
#include "ui/chart_model.h"

namespace wattora {

class ChartScene {
 public:
  // Styles `chart` and gives it its two axes. The chart stays owned by the caller (its view or
  // its graphics scene) and must outlive this object.
  explicit ChartScene(QChart* chart);
  ChartScene(const ChartScene&) = delete;
  ChartScene& operator=(const ChartScene&) = delete;

  // Applies what changed since the last call: each changed series is refilled with one
  // replace() (only when its points changed) and restyled; titles and axes follow a change of
  // the chart or of any series. A different chart object, or one whose series differ, is built
  // anew.
  void Sync(const Chart& chart);
  // Axis labels use these separators: "." and "," unless told otherwise.
  void SetNumberSeparators(const NumberSeparators& separators);
  // Chooses the automatic label steps again for the chart's current size.
  void Relayout();

  QChart* Target() const { return chart_; }
  QValueAxis* BottomAxis() const { return bottom_; }
  QValueAxis* LeftAxis() const { return left_; }
  // The drawn series of a series of the form by its name: the line, or the outline of the
  // bars (its upper edge); nullptr when the chart has none of that name.
  QLineSeries* LineOf(std::string_view name) const;
  // What the chart holds for it: the line series itself, or the area series of the bars.
  QAbstractSeries* SeriesOf(std::string_view name) const;
  const AxisScale& BottomScale() const { return bottomScale_; }
  const AxisScale& LeftScale() const { return leftScale_; }

 private:
  struct Drawn {
    std::string name;
    SeriesKind kind = SeriesKind::Line;
    QLineSeries* line = nullptr;       // the line, or the bars' outline
    QAbstractSeries* shown = nullptr;  // what the chart holds
    std::uint64_t revision = 0;
    bool applied = false;
    std::vector<ChartPoint> points;  // as last drawn
  };

  bool HoldsSeriesOf(const Chart& chart) const;
  void Rebuild(const Chart& chart);
  void ApplySeries(Drawn& drawn, const ChartSeries& series, int barIndex, int barCount);
  void ApplyTitles(const Chart& chart);
  void ApplyAxes();
  void ApplyLegendMarkers(const Drawn& drawn, const ChartSeries& series);

  QChart* chart_;
  QValueAxis* bottom_;
  QValueAxis* left_;
  const Chart* source_ = nullptr;
  std::uint64_t chartRevision_ = 0;
  std::vector<Drawn> drawn_;
  ChartAxis bottomAxis_;
  ChartAxis leftAxis_;
  DataExtent xs_;
  DataExtent ys_;
  AxisScale bottomScale_;
  AxisScale leftScale_;
  NumberSeparators separators_{".", ","};
};

}  // namespace wattora
