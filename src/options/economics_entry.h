#pragma once
// The field rules of the four economics inputs, wherever they are typed (the "Compare All
// Systems" window, the economics page of the program setup): the text each value is shown
// with, the keys a field accepts and what leaving a field makes of its text.

#include <string>
#include <string_view>

#include "analysis/unit_settings.h"
#include "energy/economics.h"

namespace wattora {

// The decimals a setting is shown with: years none, the rates 2, the emission factor 3.
int EconomicsDecimals(EconomicsKey key);

// The field text of a setting in the number notation.
std::string EconomicsDisplayText(const UnitSettings& units, const EconomicsSettings& settings, EconomicsKey key);

// Whether the field accepts the key (one character, or "\b"): what a numeric field accepts,
// and a minus sign for the two rates, which may be negative.
bool FilterEconomicsKey(const UnitSettings& units, EconomicsKey key, std::string_view typed);

// The lowest and the highest value of a setting, both allowed.
struct EconomicsLimits {
  double Low = 0;
  double High = 0;
};
EconomicsLimits EconomicsLimitsOf(EconomicsKey key);

// Leaving a field: its text read in the number notation (empty text and text that is not a
// number read as 0), clamped to the setting's limits, years rounded to a whole number, and
// set in `settings`. `Outside` says that the value was clamped (the field beeps).
struct EconomicsEntry {
  std::string Text;  // what the field shows now
  bool Outside = false;
};
EconomicsEntry EnterEconomicsText(const UnitSettings& units, EconomicsKey key, std::string_view text,
                                  EconomicsSettings& settings);

}  // namespace wattora
