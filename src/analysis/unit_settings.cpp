/*
 * Converts values between the units the user picks and the fixed calculation units, and supplies
 * their captions and table texts. Each unit kind has a constant table whose positions are the
 * indices stored in UnitSettings. Selected finds the entry through SelectedIndex and DefinitionAt,
 * and the public functions read one factor or text from that entry. Power is handled apart in
 * ToCalculation, DisplayConversionFor and the captions, so that kW uses kKilowattsPerHorsepower
 * directly and horsepower can take a language-dependent caption. The currency symbol is stored in
 * UnitSettings and must be refreshed with UpdateCurrencySymbol after its inputs change.
 */
#include "analysis/unit_settings.h"

#include <array>

#include "ui/translation_table.h"

namespace wattora {
namespace {

// One selectable unit: the caption shown beside fields and in charts, the text written in the
// parameter-table column, and the two factors linking it to the calculation unit.
struct UnitDefinition {
  std::string_view caption;
  std::string_view tableText;
  double displayFactor;      // display units per calculation unit
  double calculationFactor;  // 1 / displayFactor, as the system states it
};

// The position of each entry is the index stored in UnitSettings, so FanPressureUnit 0 is "in wg".
// Giving more entries than the count fails to compile.
constexpr std::array<UnitDefinition, kFanPressureUnitCount> kFanPressureUnits = {{
    {"in wg", "in.wg", 1, 1},
    {"cm wg", "cm.wg", 2.54, 0.39370078740157480315},
    {"Pa", "Pa", 249.082, 0.0040147421331127901655},
    {"kPa", "kPa", 0.249082, 4.0147421331127901655},
    {"mBar", "mBar", 2.49082, 0.40147421331127901655},
}};

constexpr std::array<UnitDefinition, kFanFlowUnitCount> kFanFlowUnits = {{
    {"cfm", "cfm", 1, 1},
    {"m3/min", "M3/min", 0.0283, 35.335689045936395760},
    {"m3/h", "M3/h", 1.699, 0.58858151854031783402},
    {"l/s", "l/s", 0.4719, 2.1190930281839372748},
    {"l/min", "l/min", 28.3168, 0.035314724827664142841},
    {"m3/s", "M3/s", 0.0004719474, 2118.8801972423198009},
}};

// Here the calculation unit, ft wg with factors 1, is at index 1; index 0 is PSI.
constexpr std::array<UnitDefinition, kPumpPressureUnitCount> kPumpHeadUnits = {{
    {"PSI", "PSI", 0.4335275, 2.3066587471383014918},
    {"ft wg", "ft.wg", 1, 1},
    {"m wg", "m.wg", 0.304878, 3.2800005248000839680},
    {"kPa", "kPa", 2.98608, 0.33488720998767615067},
    {"MPa", "MPa", 0.00298608, 334.88720998767615067},
    {"Bar", "Bar", 0.0298608, 33.488720998767615067},
}};

constexpr std::array<UnitDefinition, kPumpFlowUnitCount> kPumpFlowUnits = {{
    {"GPM", "GPM", 1, 1},
    {"m3/min", "M3/min", 0.0038, 263.15789473684210526},
    {"m3/h", "M3/h", 0.2271, 4.4033465433729634522},
    {"l/s", "l/s", 0.0631, 15.847860538827258320},
    {"l/min", "l/min", 3.7853, 0.26417985364436108102},
}};

// Index 0 HP and index 1 kW, matching PowerUnit.
constexpr std::array<UnitDefinition, 2> kPowerUnits = {{
    {"HP", "HP", 1, 1},
    {"kW", "kW", kKilowattsPerHorsepower, 1 / kKilowattsPerHorsepower},
}};

template <std::size_t N>
const UnitDefinition& Pick(const std::array<UnitDefinition, N>& units, int index) {
  // Any index outside the table, negative included, falls back to entry 0. For example FanFlowUnit
  // 9 gives cfm, and a bad PumpPressureUnit gives PSI.
  return units[(index >= 0 && index < static_cast<int>(N)) ? index : 0];
}

const UnitDefinition& DefinitionAt(UnitKind kind, int index) {
  switch (kind) {
    case UnitKind::FanPressure: return Pick(kFanPressureUnits, index);
    case UnitKind::FanFlow: return Pick(kFanFlowUnits, index);
    case UnitKind::PumpHead: return Pick(kPumpHeadUnits, index);
    case UnitKind::PumpFlow: return Pick(kPumpFlowUnits, index);
    case UnitKind::Power: return Pick(kPowerUnits, index);
  }
  // Reached only for a UnitKind value that matches none of the enumerators.
  return kPowerUnits[0];
}

int SelectedIndex(const UnitSettings& units, UnitKind kind) {
  switch (kind) {
    case UnitKind::FanPressure: return units.FanPressureUnit;
    case UnitKind::FanFlow: return units.FanFlowUnit;
    case UnitKind::PumpHead: return units.PumpPressureUnit;
    case UnitKind::PumpFlow: return units.PumpFlowUnit;
    case UnitKind::Power: return units.PowerUnit;
  }
  return 0;
}

const UnitDefinition& Selected(const UnitSettings& units, UnitKind kind) {
  return DefinitionAt(kind, SelectedIndex(units, kind));
}

}  // namespace

double DisplayFactor(const UnitSettings& units, UnitKind kind) {
  return Selected(units, kind).displayFactor;
}

double CalculationFactor(const UnitSettings& units, UnitKind kind) {
  return Selected(units, kind).calculationFactor;
}

double ToCalculation(const UnitSettings& units, UnitKind kind, double value) {
  if (kind == UnitKind::Power) {
    // kW divides by kKilowattsPerHorsepower itself rather than multiplying by the stored
    // reciprocal. For example 7.46 kW gives 10 HP.
    return units.PowerUnit == 1 ? value / kKilowattsPerHorsepower : value;
  }
  // For example 2.54 cm wg times 0.3937… gives 1 in wg.
  return value * Selected(units, kind).calculationFactor;
}

DisplayConversion DisplayConversionFor(const UnitSettings& units, UnitKind kind) {
  const UnitDefinition& unit = Selected(units, kind);
  switch (kind) {
    case UnitKind::FanPressure:
    case UnitKind::PumpHead:
      // Pressures divide by the same calculationFactor that ToCalculation multiplies by. For
      // example 1 in wg divided by 0.3937… shows as 2.54 cm wg.
      return {unit.calculationFactor, true};
    case UnitKind::FanFlow:
    case UnitKind::PumpFlow:
      // Flows multiply by displayFactor. For example 1000 cfm shows as 28.3 m3/min.
      return {unit.displayFactor, false};
    case UnitKind::Power:
      // Times 1 leaves every value as it is.
      return {units.PowerUnit == 1 ? kKilowattsPerHorsepower : 1.0, false};
  }
  return {};
}

double FromCalculation(const UnitSettings& units, UnitKind kind, double value) {
  // Delegating to DisplayConversionFor keeps the single conversion and the conversion hoisted out
  // of a loop on one code path.
  return DisplayConversionFor(units, kind)(value);
}

UnitKind PressureKind(ApplicationKind kind) {
  // Any kind but Pump, None included, takes the fan kinds.
  return kind == ApplicationKind::Pump ? UnitKind::PumpHead : UnitKind::FanPressure;
}

UnitKind FlowKind(ApplicationKind kind) {
  return kind == ApplicationKind::Pump ? UnitKind::PumpFlow : UnitKind::FanFlow;
}

std::string_view UnitCaption(const UnitSettings& units, UnitKind kind) {
  // HP goes through UnitCaptionAt so that its language substitution applies; kW takes its caption
  // straight from the table.
  if (kind == UnitKind::Power && units.PowerUnit == 0) return UnitCaptionAt(kind, 0);  // "PS" in German
  return Selected(units, kind).caption;
}

std::string_view UnitCaptionAt(UnitKind kind, int index) {
  // German writes horsepower "PS"; the files keep "HP" (UnitTableText).
  if (kind == UnitKind::Power && index == 0 && ActiveLanguage() == 1) return "PS";
  return DefinitionAt(kind, index).caption;
}

void AssignIncentiveRateCaption(std::string& text, const UnitSettings& units) {
  // assign replaces whatever the text held. For example "$" gives "$/HP" whatever PowerUnit is.
  text.assign(units.CurrencySymbol);
  text += '/';
  text += UnitCaptionAt(UnitKind::Power, 0);
}

std::string IncentiveRateCaption(const UnitSettings& units) {
  std::string text;
  AssignIncentiveRateCaption(text, units);
  return text;
}

std::string_view UnitTableText(UnitKind kind, int index) {
  // Never localized, unlike UnitCaptionAt.
  return DefinitionAt(kind, index).tableText;
}

std::string CurrencySymbolFor(int currencyChoice, std::string_view customCurrency) {
  switch (currencyChoice) {
    case 1: return "\xC2\xA3 ";  // pound sign and one space
    case 2: return "\xE2\x82\xAC";
    case 3: return std::string(customCurrency);
    // Any choice other than 1 to 3 gives the dollar sign. The custom text is copied as given, with
    // no length check here.
    default: return "$";
  }
}

void UpdateCurrencySymbol(UnitSettings& units) {
  // CurrencySymbol is stored rather than computed on each read, so it stays stale until this runs.
  units.CurrencySymbol = CurrencySymbolFor(units.CurrencyChoice, units.CustomCurrency);
}

// For example "$" and "12.50" give "$ 12.50".
std::string AmountText(const UnitSettings& units, std::string_view number) {
  std::string text;
  AppendAmountPrefix(text, units);
  text += number;
  return text;
}

void AppendAmountPrefix(std::string& out, const UnitSettings& units) {
  out += units.CurrencySymbol;
  out += ' ';
}

}  // namespace wattora
