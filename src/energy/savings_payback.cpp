/*
 * Fills in the savings, incentive, payback and cumulative savings fields of CostValues from the
 * cost totals already held there, the savings inputs and the energy costs of the drive and
 * comparison results.
 */
#include "energy/costs.h"
#include "energy/economics.h"

namespace wattora {

void ComputeSavingsAndPayback(const SavingsInputs& inputs, const SystemResult& drive,
                              const SystemResult* comparison, CostValues& costs) {
  costs.InitialCostDifference = costs.ComparisonInitialTotal - costs.DriveInitialTotal;
  const double extraInitialCost = ExtraInitialCost(inputs, costs);
  costs.OtherAnnualSavings = costs.ComparisonAnnualTotal - costs.DriveAnnualTotal;
  // Without a comparison, EnergyCostSavings keeps whatever value costs already held.
  if (comparison) costs.EnergyCostSavings = comparison->AnnualEnergyCost - drive.AnnualEnergyCost;
  // The incentive rate is per HP of motor power.
  costs.IncentiveTotal = inputs.IncentiveRate * inputs.MotorPowerHP;

  const double annualSavings = costs.OtherAnnualSavings + costs.EnergyCostSavings;
  // When SimplePaybackYears gives none (savings not above 0), kNeverPaysBack is stored.
  costs.PaybackYears =
      SimplePaybackYears(extraInitialCost - costs.IncentiveTotal, annualSavings).value_or(kNeverPaysBack);

  for (std::size_t year = 0; year < costs.CumulativeSavings.size(); ++year) {
    // Example: extra initial cost 10000, incentive 2000, annual savings 3000: year 0 holds -8000,
    // year 3 holds 1000.
    costs.CumulativeSavings[year] =
        costs.IncentiveTotal - extraInitialCost + annualSavings * static_cast<double>(year);
  }
}

}  // namespace wattora
