/*
 * Works out the range, step and label decimals of a chart axis. DataExtent gathers the finite data
 * values, and ScaleAxis combines them with the axis settings. Automatic ends follow the data and
 * widen to whole steps. A set increment is kept while it gives at most 50 steps; otherwise
 * NiceStep picks 1, 2, 5 or 10 times a power of ten.
 */
#include "charts/qt/axis_scale.h"

#include <algorithm>
#include <cmath>

namespace wattora {
namespace {

// More steps than this along an axis would only blacken it.
constexpr double kMostSteps = 50;
constexpr int kMostDecimals = 4;
// Rounding to the step forgives this share of a step, so that 100.0000001 stays 100.
constexpr double kStepTolerance = 1e-9;

int DecimalsForStep(double step) {
  if (step >= 1) return 0;
  // A step of 0.05 gives about 1.3 and so 2 decimals. The tolerance keeps a step of 0.1 at 1
  // decimal when rounding puts its logarithm just above 1.
  const int decimals = static_cast<int>(std::ceil(-std::log10(step) - kStepTolerance));
  return std::clamp(decimals, 0, kMostDecimals);
}

}  // namespace

void DataExtent::Include(double value) {
  if (!std::isfinite(value)) return;
  if (empty) {
    low = high = value;
    empty = false;
    return;
  }
  low = std::min(low, value);
  high = std::max(high, value);
}

double NiceStep(double rough) {
  if (!(rough > 0) || !std::isfinite(rough)) return 1;
  const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    // For a rough step of 3.7 the magnitude is 1 and the first factor that reaches it is 5. The
    // tolerance lets 2.0000000001 still take 2.
    if (factor * magnitude >= rough * (1 - kStepTolerance)) return factor * magnitude;
  }
  return 10 * magnitude;
}

int FormatDecimals(std::string_view valueFormat) {
  // -1 means no format, so ScaleAxis takes the decimals from the step; each 0 or # after the point
  // counts, so "0.0#" gives 2.
  if (valueFormat.empty()) return -1;
  const std::size_t point = valueFormat.find('.');
  if (point == std::string_view::npos) return 0;
  int decimals = 0;
  for (char c : valueFormat.substr(point + 1)) {
    if (c == '0' || c == '#') ++decimals;
  }
  return decimals;
}

AxisScale ScaleAxis(const ChartAxis& axis, const DataExtent& data, int targetSteps) {
  AxisScale scale;
  const double dataLow = data.empty ? 0 : data.low;
  const double dataHigh = data.empty ? 0 : data.high;
  scale.minimum = axis.AutomaticMinimum ? dataLow : axis.Minimum;
  scale.maximum = axis.AutomaticMaximum ? dataHigh : axis.Maximum;
  if (!(scale.maximum > scale.minimum)) {
    // Nothing to spread: one unit of room, on the side that is free to move.
    if (axis.AutomaticMaximum || !axis.AutomaticMinimum) scale.maximum = scale.minimum + 1;
    else scale.minimum = scale.maximum - 1;
  }
  const double span = scale.maximum - scale.minimum;
  const bool fixedStep = axis.Increment > 0 && span / axis.Increment <= kMostSteps;
  scale.step = fixedStep ? axis.Increment : NiceStep(span / std::max(targetSteps, 1));
  if (axis.AutomaticMinimum) {
    // With a step of 5, an automatic minimum of 12 becomes 10 and an automatic maximum of 37
    // becomes 40.
    scale.minimum = scale.step * std::floor(scale.minimum / scale.step + kStepTolerance);
  }
  if (axis.AutomaticMaximum) {
    scale.maximum = scale.step * std::ceil(scale.maximum / scale.step - kStepTolerance);
  }
  const int formatDecimals = FormatDecimals(axis.ValueFormat);
  scale.decimals = formatDecimals >= 0 ? formatDecimals : DecimalsForStep(scale.step);
  return scale;
}

}  // namespace wattora
