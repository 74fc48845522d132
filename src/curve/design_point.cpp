#include "curve/design_point.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "analysis/number_notation.h"

namespace wattora {
namespace {

// Display text longer than this (separators aside) reads as 0.
constexpr std::size_t kLongestReadableNumber = 127;

}  // namespace

double PowerConstant(ApplicationKind application, const CurveModel& model) {
  return application == ApplicationKind::Pump ? model.PumpPowerConstant : model.FanPowerConstant;
}

double ShaftPowerInHP(const UnitSettings& units, double shown) {
  return units.PowerUnit == 1 ? shown / kKilowattsPerHorsepower : shown;
}

double ShownValueReadBack(double value, int decimals) {
  // The display writes no sign for a negative zero and writes 0 for a value that is not finite.
  if (value == 0 || !std::isfinite(value)) return 0;
  char text[400];
  const auto [end, ec] =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  if (ec != std::errc()) return 0;
  const std::string_view written(text, static_cast<std::size_t>(end - text));
  if (written.size() > kLongestReadableNumber) return 0;
  double read = 0;
  if (!ReadPlainNumber(written, read)) return 0;
  return read;
}

}  // namespace wattora
