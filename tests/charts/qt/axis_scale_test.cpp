/*
 * Tests ScaleAxis, which turns a ChartAxis and the extent of its data into a minimum, maximum,
 * step and decimal count for a target number of steps. It also tests its helpers: NiceStep rounds
 * a raw step up to 1, 2 or 5 times a power of ten, and FormatDecimals counts the decimals in a
 * value format.
 */
#include "charts/qt/axis_scale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wattora {
namespace {

// A NaN limit marks that limit as automatic and is stored as 0; an increment of 0 leaves the step
// to the scaling.
ChartAxis Axis(double minimum, double maximum, double increment = 0, const char* format = "") {
  ChartAxis axis;
  axis.AutomaticMinimum = std::isnan(minimum);
  axis.AutomaticMaximum = std::isnan(maximum);
  axis.Minimum = axis.AutomaticMinimum ? 0 : minimum;
  axis.Maximum = axis.AutomaticMaximum ? 0 : maximum;
  axis.Increment = increment;
  axis.ValueFormat = format;
  return axis;
}

DataExtent Data(std::initializer_list<double> values) {
  DataExtent data;
  for (double v : values) data.Include(v);
  return data;
}

struct ScaleCase {
  const char* what;
  ChartAxis axis;
  DataExtent data;
  int targetSteps;
  AxisScale expected;
};

TEST(ScaleAxis, KeepsFixedLimitsAndRoundsAutomaticOnesToTheStep) {
  const ScaleCase cases[] = {
      {"duty flow axis: fixed 0 to 105", Axis(0, 105), Data({0, 100}), 6, {0, 105, 20, 0}},
      {"energy flow axis: fixed increment", Axis(10, 105, 10), Data({0, 100}), 4, {10, 105, 10, 0}},
      {"automatic maximum rounded up", Axis(0, NAN), Data({0, 4.8}), 5, {0, 5, 1, 0}},
      {"small steps get decimals", Axis(0, NAN), Data({0, 0.48}), 5, {0, 0.5, 0.1, 1}},
      {"format decimals win", Axis(NAN, NAN, 0, "###,###,##0.00"), Data({0, 41.3}), 5, {0, 50, 10, 2}},
      {"payback outlay below zero", Axis(-16500, NAN, 0, "###,###,##0"), Data({-15000, 61000}), 4,
       {-16500, 80000, 20000, 0}},
      {"no data: one unit from the fixed start", Axis(0, NAN), Data({}), 5, {0, 1, 0.2, 1}},
      {"flat data: one unit of room", Axis(NAN, NAN), Data({0, 0}), 5, {0, 1, 0.2, 1}},
      {"data above a fixed maximum: one unit below it", Axis(NAN, 2), Data({5, 7}), 2, {1, 2, 0.5, 1}},
      {"an increment that would blacken the axis is replaced", Axis(0, 1000, 1), Data({}), 5,
       {0, 1000, 200, 0}},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    const AxisScale scale = ScaleAxis(c.axis, c.data, c.targetSteps);
    EXPECT_DOUBLE_EQ(scale.minimum, c.expected.minimum);
    EXPECT_DOUBLE_EQ(scale.maximum, c.expected.maximum);
    EXPECT_DOUBLE_EQ(scale.step, c.expected.step);
    EXPECT_EQ(scale.decimals, c.expected.decimals);
  }
}

// Zero and NaN fall back to a step of 1, and a format without a decimal point gives 0 decimals
// while an empty format gives -1.
TEST(ScaleAxis, NiceStepsAreOneTwoOrFiveTimesAPowerOfTen) {
  EXPECT_DOUBLE_EQ(NiceStep(0.13), 0.2);
  EXPECT_DOUBLE_EQ(NiceStep(3), 5);
  EXPECT_DOUBLE_EQ(NiceStep(7), 10);
  EXPECT_DOUBLE_EQ(NiceStep(20), 20);
  EXPECT_DOUBLE_EQ(NiceStep(22532), 50000);
  EXPECT_DOUBLE_EQ(NiceStep(0), 1);
  EXPECT_DOUBLE_EQ(NiceStep(NAN), 1);
  EXPECT_EQ(FormatDecimals("###,###,##0.00"), 2);
  EXPECT_EQ(FormatDecimals("###,###,##0"), 0);
  EXPECT_EQ(FormatDecimals(""), -1);
}

}  // namespace
}  // namespace wattora
