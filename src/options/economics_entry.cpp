/*
 * Turns what is typed into the economics fields into settings: which keys a field lets through,
 * the range each setting is clamped to, and the text written back to the field. EnterEconomicsText
 * joins the other functions: it parses the text, clamps it with EconomicsLimitsOf, stores it
 * through SetEconomicsValue and shows the result with EconomicsDisplayText.
 */
#include "options/economics_entry.h"

#include <charconv>
#include <cmath>

#include "analysis/number_notation.h"

namespace wattora {

int EconomicsDecimals(EconomicsKey key) {
  switch (key) {
    case EconomicsKey::Years: return 0;
    case EconomicsKey::Discount:
    case EconomicsKey::Escalation: return 2;
    case EconomicsKey::Co2: return 3;
  }
  // Reached only for a key value outside the four named cases.
  return 2;
}

std::string EconomicsDisplayText(const UnitSettings& units, const EconomicsSettings& settings, EconomicsKey key) {
  return FormatDisplayNumber(units, EconomicsValue(settings, key), EconomicsDecimals(key));
}

bool FilterEconomicsKey(const UnitSettings& units, EconomicsKey key, std::string_view typed) {
  const bool signedRate = key == EconomicsKey::Discount || key == EconomicsKey::Escalation;
  return FilterNumericKey(units, typed) || (signedRate && typed == "-");
}

EconomicsLimits EconomicsLimitsOf(EconomicsKey key) {
  switch (key) {
    case EconomicsKey::Years: return {kMinEconomicsYears, kMaxEconomicsYears};
    case EconomicsKey::Discount: return {kMinDiscountPercent, kMaxDiscountPercent};
    case EconomicsKey::Escalation: return {kMinEscalationPercent, kMaxEscalationPercent};
    case EconomicsKey::Co2: return {kMinCo2KgPerKwh, kMaxCo2KgPerKwh};
  }
  return {};
}

EconomicsEntry EnterEconomicsText(const UnitSettings& units, EconomicsKey key, std::string_view text,
                                  EconomicsSettings& settings) {
  const EconomicsLimits limits = EconomicsLimitsOf(key);
  EconomicsEntry entry;
  double value = ParseDisplayNumber(units, text);
  // The negated test also catches a NaN parse; NaN is not above High, so it becomes Low. Example:
  // a rate typed above kMaxDiscountPercent becomes that maximum, and Outside is set.
  if (!(value >= limits.Low && value <= limits.High)) {
    entry.Outside = true;
    value = value > limits.High ? limits.High : limits.Low;
  }
  // Rounding comes after clamping, so 12.6 years is kept as 13.
  if (key == EconomicsKey::Years) value = std::round(value);
  char buffer[32];
  // to_chars writes the shortest text that reads back as the same double, so the setting keeps the
  // value exactly.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  // Within the limits the value is always accepted.
  SetEconomicsValue(settings, key, std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)));
  entry.Text = EconomicsDisplayText(units, settings, key);
  return entry;
}

}  // namespace wattora
