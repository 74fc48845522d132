#pragma once
// Where an axis of a chart starts and ends, its step between labels and the decimals of its
// labels, from the axis settings of the form and the values the chart shows.

#include <string_view>

#include "ui/chart_model.h"

namespace wattora {

// The smallest and largest value the series show along one axis; empty when they show none.
struct DataExtent {
  double low = 0;
  double high = 0;
  bool empty = true;

  void Include(double value);
};

struct AxisScale {
  double minimum = 0;
  double maximum = 1;
  double step = 1;
  int decimals = 0;

  friend bool operator==(const AxisScale&, const AxisScale&) = default;
};

// 1, 2 or 5 times a power of ten, the first not below `rough`.
double NiceStep(double rough);

// The decimals a format such as "###,###,##0.00" asks for; -1 when it is empty.
int FormatDecimals(std::string_view valueFormat);

// A fixed limit is kept; an automatic one follows the data and is rounded outwards to the
// step. Without a fixed increment the step aims at about `targetSteps` steps. Labels take the
// decimals of the axis' value format, or as many as the step needs.
AxisScale ScaleAxis(const ChartAxis& axis, const DataExtent& data, int targetSteps);

}  // namespace wattora
