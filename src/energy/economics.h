#pragma once
// Lifetime economics and CO2 of the drive against every conventional system of the
// application, computed from the same duty cycle, results and cost items as the savings page.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis_record.h"
#include "analysis/application_kind.h"
#include "energy/energy_inputs.h"
#include "energy/system_result.h"

namespace wattora {

// Lifetime, discount rate, energy price escalation and grid emission factor.
struct EconomicsSettings {
  int Years = 15;                 // whole years
  double DiscountPercent = 5;     // % a year
  double EscalationPercent = 2;   // % a year, of the energy price
  double Co2KgPerKwh = 0.4;       // kg CO2 per kWh of electricity

  friend bool operator==(const EconomicsSettings&, const EconomicsSettings&) = default;
};

// The limits of each setting, both ends allowed.
inline constexpr int kMinEconomicsYears = 1;
inline constexpr int kMaxEconomicsYears = 100;
inline constexpr double kMinDiscountPercent = -99;
inline constexpr double kMaxDiscountPercent = 100;
inline constexpr double kMinEscalationPercent = -50;
inline constexpr double kMaxEscalationPercent = 100;
inline constexpr double kMinCo2KgPerKwh = 0;
inline constexpr double kMaxCo2KgPerKwh = 5;

enum class EconomicsKey { Years, Discount, Escalation, Co2 };
inline constexpr EconomicsKey kEconomicsKeys[] = {EconomicsKey::Years, EconomicsKey::Discount,
                                                  EconomicsKey::Escalation, EconomicsKey::Co2};

// "years", "discount", "escalation", "co2".
std::string_view EconomicsKeyName(EconomicsKey key);
std::optional<EconomicsKey> EconomicsKeyNamed(std::string_view name);

// The value of one setting, and the text it is written with ("." as the decimal point,
// shortest text that reads back to the same number).
double EconomicsValue(const EconomicsSettings& settings, EconomicsKey key);
std::string EconomicsValueText(const EconomicsSettings& settings, EconomicsKey key);

// Sets one setting from its text ("." as the decimal point; years a whole number). Returns
// an empty string on success; otherwise a message that names the key, and nothing changes.
std::string SetEconomicsValue(EconomicsSettings& settings, EconomicsKey key, std::string_view text);
// The same for "KEY=VALUE"; an unknown key gives a message that names it.
std::string ApplyEconomicsAssignment(EconomicsSettings& settings, std::string_view assignment);

// What the drive project costs and saves besides energy; the same against every system.
struct ProjectCashFlow {
  double NetInvestment = 0;       // drive cost - initial cost difference - incentive
  double OtherAnnualSavings = 0;  // comparison annual costs - drive annual costs
};

// The cash flow of the cost items and totals, computed as the savings page computes them.
ProjectCashFlow ProjectCashFlowOf(const SavingsInputs& inputs, const CostValues& costs);

// Simple payback: the net investment over the annual savings; none when the savings are not
// above 0 or the quotient is not finite.
std::optional<double> SimplePaybackYears(double netInvestment, double annualSavings);

// Net present value over `years` years at `ratePercent`, the energy cost savings growing by
// the escalation each year after the first.
double NetPresentValue(const ProjectCashFlow& flow, double energyCostSavings,
                       const EconomicsSettings& settings, double ratePercent);

// The rate in % at which the net present value is 0, by bisection between -99 % and 1000 %
// to 1e-7 %; none when nothing is invested or the value does not change sign in that range.
std::optional<double> InternalRateOfReturnPercent(const ProjectCashFlow& flow,
                                                  double energyCostSavings,
                                                  const EconomicsSettings& settings);

// The figures of the drive against one conventional system.
struct BaselineEconomics {
  double KwhSavings = 0;
  double EnergyCostSavings = 0;
  std::optional<double> PaybackYears;
  double Npv = 0;
  std::optional<double> IrrPercent;
  double Co2SavingsT = 0;          // tonnes a year
  double LifetimeCo2SavingsT = 0;  // tonnes over the lifetime
};

BaselineEconomics ComputeBaselineEconomics(const SystemResult& drive, const SystemResult& baseline,
                                           const ProjectCashFlow& flow,
                                           const EconomicsSettings& settings);

// The conventional systems, in the order they are listed: fan: constant volume, cycling,
// outlet dampers, inlet guide vanes; pump: constant volume, cycling, throttling valve.
enum class BaselineSystem { ConstantVolume, Cycling, OutletDampers, InletGuideVanes, ThrottlingValve };

// "constant_volume", "cycling", "outlet_dampers", "inlet_guide_vanes", "throttling_valve".
std::string_view BaselineSystemKey(BaselineSystem system);
// The hidden label whose caption names the system ("Constant_Volume_System" ...).
std::string_view BaselineNameLabel(BaselineSystem system);
// The systems of an application; none for ApplicationKind::None.
std::vector<BaselineSystem> BaselineSystemsOf(ApplicationKind application);
const SystemResult& BaselineResult(const PowerResults& results, BaselineSystem system);
// The system a comparison choice stands for in an application; none for the flow bypass and
// for inlet guide vanes in a pump analysis.
std::optional<BaselineSystem> BaselineOfChoice(ApplicationKind application, ComparisonSystem choice);

struct BaselineComparison {
  BaselineSystem System = BaselineSystem::ConstantVolume;
  bool Selected = false;  // the comparison system chosen for the savings page
  double AnnualKwh = 0;
  double AnnualEnergyCost = 0;
  BaselineEconomics Economics;
};

struct SystemsComparison {
  ApplicationKind Application = ApplicationKind::None;
  EconomicsSettings Economics;
  double DriveAnnualKwh = 0;
  double DriveAnnualEnergyCost = 0;
  std::vector<BaselineComparison> Baselines;
};

// The drive and every conventional system of the application from the results and cost
// totals of one recalculation; `choice` is the checked comparison choice, if any.
SystemsComparison CompareAllSystems(ApplicationKind application, const PowerResults& results,
                                    const SavingsInputs& inputs, const CostValues& costTotals,
                                    std::optional<ComparisonSystem> choice,
                                    const EconomicsSettings& settings);

}  // namespace wattora
