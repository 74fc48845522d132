/*
 * Checks and stores the economics settings, and compares a drive against each conventional
 * baseline in savings, payback, net present value, internal rate of return and CO2. Settings
 * change by key or by KEY=VALUE text, each value checked against its key's range, with an error
 * text returned rather than thrown. CompareAllSystems builds one shared cash flow through
 * ProjectCashFlowOf, then for each baseline of the application fetches its result and runs
 * ComputeBaselineEconomics. That function combines SimplePaybackYears, NetPresentValue and
 * InternalRateOfReturnPercent, the last of which calls NetPresentValue repeatedly with the same
 * settings.
 */
#include "energy/economics.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "energy/costs.h"
#include "energy/energy_labels.h"

namespace wattora {
namespace {

// Search bracket for the internal rate in percent; -99 keeps 1 + rate positive.
constexpr double kLowestRatePercent = -99;
constexpr double kHighestRatePercent = 1000;
// Bisection stops at this width, after about 34 halvings of the 1099-point bracket.
constexpr double kRateTolerancePercent = 1e-7;
constexpr double kKgPerTonne = 1000;

// Fixed notation only, so "1e3" or a leading plus fails; the whole text must be consumed and empty
// text gives nullopt.
std::optional<double> ParseDecimal(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The shortest text that reads back to the same double, so 0.1 prints as "0.1"; empty if
// conversion fails.
std::string ShortestText(double value) {
  char buffer[32];
  const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string();
}

struct Range {
  double Low;
  double High;
  std::string_view What;
};

// Bounds and wording for the error message; the fallback serves only values outside the
// enumerators.
Range RangeOf(EconomicsKey key) {
  switch (key) {
    case EconomicsKey::Years: return {kMinEconomicsYears, kMaxEconomicsYears, "a whole number of years"};
    case EconomicsKey::Discount: return {kMinDiscountPercent, kMaxDiscountPercent, "a rate in %"};
    case EconomicsKey::Escalation:
      return {kMinEscalationPercent, kMaxEscalationPercent, "a rate in % a year"};
    case EconomicsKey::Co2: return {kMinCo2KgPerKwh, kMaxCo2KgPerKwh, "kg CO2 per kWh"};
  }
  return {0, 0, ""};
}

}  // namespace

std::string_view EconomicsKeyName(EconomicsKey key) {
  switch (key) {
    case EconomicsKey::Years: return "years";
    case EconomicsKey::Discount: return "discount";
    case EconomicsKey::Escalation: return "escalation";
    case EconomicsKey::Co2: return "co2";
  }
  return "";
}

std::optional<EconomicsKey> EconomicsKeyNamed(std::string_view name) {
  for (EconomicsKey key : kEconomicsKeys) {
    if (EconomicsKeyName(key) == name) return key;
  }
  return std::nullopt;
}

double EconomicsValue(const EconomicsSettings& settings, EconomicsKey key) {
  switch (key) {
    case EconomicsKey::Years: return settings.Years;
    case EconomicsKey::Discount: return settings.DiscountPercent;
    case EconomicsKey::Escalation: return settings.EscalationPercent;
    case EconomicsKey::Co2: return settings.Co2KgPerKwh;
  }
  return 0;
}

std::string EconomicsValueText(const EconomicsSettings& settings, EconomicsKey key) {
  // Years is an int, so it prints without a decimal point.
  if (key == EconomicsKey::Years) return std::to_string(settings.Years);
  return ShortestText(EconomicsValue(settings, key));
}

std::string SetEconomicsValue(EconomicsSettings& settings, EconomicsKey key, std::string_view text) {
  const Range range = RangeOf(key);
  std::optional<double> value = ParseDecimal(text);
  // Years must be whole: 20 passes, 20.5 is turned into a failure.
  if (value && key == EconomicsKey::Years && *value != std::floor(*value)) value.reset();
  // Bounds are inclusive. On failure settings stay unchanged and the message names the key, its
  // range and the text given.
  if (!value || *value < range.Low || *value > range.High) {
    return std::string(EconomicsKeyName(key)) + " expects " + std::string(range.What) + " from " +
           ShortestText(range.Low) + " to " + ShortestText(range.High) + ", got '" +
           std::string(text) + "'";
  }
  switch (key) {
    case EconomicsKey::Years: settings.Years = static_cast<int>(*value); break;
    case EconomicsKey::Discount: settings.DiscountPercent = *value; break;
    case EconomicsKey::Escalation: settings.EscalationPercent = *value; break;
    case EconomicsKey::Co2: settings.Co2KgPerKwh = *value; break;
  }
  // An empty string means success.
  return {};
}

std::string ApplyEconomicsAssignment(EconomicsSettings& settings, std::string_view assignment) {
  // Splits at the first '=', so "discount=5" gives key "discount" and value "5"; nothing is
  // trimmed, so "discount = 5" names no key.
  const std::size_t equals = assignment.find('=');
  const std::string_view name = assignment.substr(0, equals);
  if (equals == std::string_view::npos) {
    return "'" + std::string(assignment) + "' is not KEY=VALUE (years, discount, escalation, co2)";
  }
  const std::optional<EconomicsKey> key = EconomicsKeyNamed(name);
  if (!key) {
    return "unknown economics key '" + std::string(name) +
           "' (years, discount, escalation, co2)";
  }
  return SetEconomicsValue(settings, *key, assignment.substr(equals + 1));
}

ProjectCashFlow ProjectCashFlowOf(const SavingsInputs& inputs, const CostValues& costs) {
  // The same operations in the same order as the savings page, so the figures agree to the bit.
  CostValues c = costs;
  // Works on a copy so the caller's costs keep their own InitialCostDifference; it is set before
  // ExtraInitialCost sees the copy.
  c.InitialCostDifference = c.ComparisonInitialTotal - c.DriveInitialTotal;
  // Incentive rate per horsepower times motor horsepower, taken off the extra initial cost.
  const double incentive = inputs.IncentiveRate * inputs.MotorPowerHP;
  return {ExtraInitialCost(inputs, c) - incentive, c.ComparisonAnnualTotal - c.DriveAnnualTotal};
}

std::optional<double> SimplePaybackYears(double netInvestment, double annualSavings) {
  // Zero or negative savings give no payback, and the finite check drops infinite or undefined
  // quotients. Example: 10000 / 2500 = 4 years.
  const double years = netInvestment / annualSavings;
  if (annualSavings > 0 && std::isfinite(years)) return years;
  return std::nullopt;
}

double NetPresentValue(const ProjectCashFlow& flow, double energyCostSavings,
                       const EconomicsSettings& settings, double ratePercent) {
  const double growth = 1 + settings.EscalationPercent / 100;
  const double discount = 1 + ratePercent / 100;
  double escalated = energyCostSavings;  // the energy cost savings of year t
  double factor = 1;                     // (1 + rate)^t
  double npv = -flow.NetInvestment;
  // Year 1 gets the savings as given and each later year grows by the escalation; other annual
  // savings do not escalate. Example: investment 150, savings 100, 10 %, 2 years, no escalation:
  // -150 + 90.91 + 82.64 = 23.55.
  for (int t = 1; t <= settings.Years; ++t) {
    factor *= discount;
    npv += (escalated + flow.OtherAnnualSavings) / factor;
    escalated *= growth;
  }
  return npv;
}

std::optional<double> InternalRateOfReturnPercent(const ProjectCashFlow& flow,
                                                  double energyCostSavings,
                                                  const EconomicsSettings& settings) {
  // Without a positive investment no rate is searched.
  if (!(flow.NetInvestment > 0)) return std::nullopt;
  auto npv = [&](double rate) { return NetPresentValue(flow, energyCostSavings, settings, rate); };
  double low = kLowestRatePercent;
  double high = kHighestRatePercent;
  double atLow = npv(low);
  const double atHigh = npv(high);
  if (!std::isfinite(atLow) || !std::isfinite(atHigh)) return std::nullopt;
  if (atLow == 0) return low;
  if (atHigh == 0) return high;
  // The same sign at both ends means no sign change is bracketed.
  if ((atLow > 0) == (atHigh > 0)) return std::nullopt;
  while (high - low > kRateTolerancePercent) {
    const double middle = low + (high - low) / 2;
    const double atMiddle = npv(middle);
    if (atMiddle == 0) return middle;
    // The end whose sign matches the middle moves, so the sign change stays between low and high
    // whichever way NPV slopes.
    if ((atMiddle > 0) == (atLow > 0)) {
      low = middle;
      atLow = atMiddle;
    } else {
      high = middle;
    }
  }
  // The bracket's middle lies within half the tolerance of the sign change.
  return low + (high - low) / 2;
}

BaselineEconomics ComputeBaselineEconomics(const SystemResult& drive, const SystemResult& baseline,
                                           const ProjectCashFlow& flow,
                                           const EconomicsSettings& settings) {
  BaselineEconomics e;
  // Positive when the drive uses less than the baseline.
  e.KwhSavings = baseline.AnnualEnergy - drive.AnnualEnergy;
  e.EnergyCostSavings = baseline.AnnualEnergyCost - drive.AnnualEnergyCost;
  // Payback counts energy and other savings together.
  e.PaybackYears = SimplePaybackYears(flow.NetInvestment, flow.OtherAnnualSavings + e.EnergyCostSavings);
  e.Npv = NetPresentValue(flow, e.EnergyCostSavings, settings, settings.DiscountPercent);
  e.IrrPercent = InternalRateOfReturnPercent(flow, e.EnergyCostSavings, settings);
  // kWh times kg per kWh, in tonnes: 10000 kWh at 0.4 gives 4 t; the lifetime figure is a plain
  // multiple of the years.
  e.Co2SavingsT = e.KwhSavings * settings.Co2KgPerKwh / kKgPerTonne;
  e.LifetimeCo2SavingsT = e.Co2SavingsT * settings.Years;
  return e;
}

std::string_view BaselineSystemKey(BaselineSystem system) {
  switch (system) {
    case BaselineSystem::ConstantVolume: return "constant_volume";
    case BaselineSystem::Cycling: return "cycling";
    case BaselineSystem::OutletDampers: return "outlet_dampers";
    case BaselineSystem::InletGuideVanes: return "inlet_guide_vanes";
    case BaselineSystem::ThrottlingValve: return "throttling_valve";
  }
  return "";
}

std::string_view BaselineNameLabel(BaselineSystem system) {
  switch (system) {
    case BaselineSystem::ConstantVolume: return kConstantVolumeNameLabel;
    case BaselineSystem::Cycling: return kCyclingNameLabel;
    case BaselineSystem::OutletDampers: return kOutletDamperNameLabel;
    case BaselineSystem::InletGuideVanes: return kInletGuideVaneNameLabel;
    case BaselineSystem::ThrottlingValve: return kThrottlingValveNameLabel;
  }
  return "";
}

std::vector<BaselineSystem> BaselineSystemsOf(ApplicationKind application) {
  switch (application) {
    case ApplicationKind::Fan:
      return {BaselineSystem::ConstantVolume, BaselineSystem::Cycling, BaselineSystem::OutletDampers,
              BaselineSystem::InletGuideVanes};
    case ApplicationKind::Pump:
      return {BaselineSystem::ConstantVolume, BaselineSystem::Cycling, BaselineSystem::ThrottlingValve};
    case ApplicationKind::None: break;
  }
  return {};
}

const SystemResult& BaselineResult(const PowerResults& results, BaselineSystem system) {
  switch (system) {
    case BaselineSystem::ConstantVolume: return results.ConstantVolumeResult;
    case BaselineSystem::Cycling: return results.CyclingResult;
    case BaselineSystem::OutletDampers: return results.OutletDamperResult;
    case BaselineSystem::InletGuideVanes: return results.InletGuideVaneResult;
    case BaselineSystem::ThrottlingValve: return results.ThrottlingValveResult;
  }
  // Reached only for values outside the enumerators.
  return results.ConstantVolumeResult;
}

// Damper or valve means outlet dampers for fans and a throttling valve for pumps; inlet guide
// vanes give none for pumps, and flow bypass none at all.
std::optional<BaselineSystem> BaselineOfChoice(ApplicationKind application, ComparisonSystem choice) {
  const bool pump = application == ApplicationKind::Pump;
  switch (choice) {
    case ComparisonSystem::ConstantVolume: return BaselineSystem::ConstantVolume;
    case ComparisonSystem::Cycling: return BaselineSystem::Cycling;
    case ComparisonSystem::DamperOrValve:
      return pump ? BaselineSystem::ThrottlingValve : BaselineSystem::OutletDampers;
    case ComparisonSystem::InletGuideVanes:
      if (pump) return std::nullopt;
      return BaselineSystem::InletGuideVanes;
    case ComparisonSystem::FlowBypass: break;
  }
  return std::nullopt;
}

SystemsComparison CompareAllSystems(ApplicationKind application, const PowerResults& results,
                                    const SavingsInputs& inputs, const CostValues& costTotals,
                                    std::optional<ComparisonSystem> choice,
                                    const EconomicsSettings& settings) {
  SystemsComparison comparison;
  comparison.Application = application;
  comparison.Economics = settings;
  comparison.DriveAnnualKwh = results.DriveResult.AnnualEnergy;
  comparison.DriveAnnualEnergyCost = results.DriveResult.AnnualEnergyCost;
  // One cash flow serves every row; only the energy figures differ by baseline.
  const ProjectCashFlow flow = ProjectCashFlowOf(inputs, costTotals);
  const std::optional<BaselineSystem> selected =
      choice ? BaselineOfChoice(application, *choice) : std::nullopt;
  // Rows follow BaselineSystemsOf order; at most one is Selected, none when the choice maps to no
  // baseline.
  for (BaselineSystem system : BaselineSystemsOf(application)) {
    const SystemResult& result = BaselineResult(results, system);
    BaselineComparison& row = comparison.Baselines.emplace_back();
    row.System = system;
    row.Selected = selected == system;
    row.AnnualKwh = result.AnnualEnergy;
    row.AnnualEnergyCost = result.AnnualEnergyCost;
    row.Economics = ComputeBaselineEconomics(results.DriveResult, result, flow, settings);
  }
  return comparison;
}

}  // namespace wattora
