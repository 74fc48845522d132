/*
 * Checks the economics functions on hand-worked figures. SimplePaybackYears divides the net
 * investment by the yearly savings. NetPresentValue and InternalRateOfReturnPercent discount a
 * ProjectCashFlow whose energy savings grow with the escalation and whose other savings stay flat.
 * ComputeBaselineEconomics and CompareAllSystems apply these figures to each baseline system. The
 * last tests parse, bound and round-trip the EconomicsSettings values by key.
 */
#include "energy/economics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace wattora {
namespace {

// Figures worked out by hand (closed forms; the rates from the polynomial in 1 / (1 + r)).
struct EconomicsCase {
  // The settings are given as years, discount percent, escalation percent and CO2 per kWh, in that
  // order. Optional fields are empty where no payback or no rate exists.
  const char* name;
  double netInvestment;
  double otherSavings;
  double energyCostSavings;
  EconomicsSettings settings;
  std::optional<double> payback;
  double npv;
  std::optional<double> irr;
  friend std::ostream& operator<<(std::ostream& os, const EconomicsCase& c) { return os << c.name; }
};

class EconomicsFigures : public ::testing::TestWithParam<EconomicsCase> {};

// The rate found is fed back into NetPresentValue, which must then give about zero. That confirms
// it as a root of the value, not just a near match.
TEST_P(EconomicsFigures, PaybackNpvAndIrr) {
  const EconomicsCase& c = GetParam();
  const ProjectCashFlow flow{c.netInvestment, c.otherSavings};
  const std::optional<double> payback =
      SimplePaybackYears(c.netInvestment, c.otherSavings + c.energyCostSavings);
  ASSERT_EQ(payback.has_value(), c.payback.has_value());
  if (payback) {
    EXPECT_NEAR(*payback, *c.payback, 1e-12);
  }
  // The discount used is the settings' own DiscountPercent. The same call evaluated at the rate
  // found must give about zero.
  EXPECT_NEAR(NetPresentValue(flow, c.energyCostSavings, c.settings, c.settings.DiscountPercent),
              c.npv, 1e-7);
  const std::optional<double> irr = InternalRateOfReturnPercent(flow, c.energyCostSavings, c.settings);
  ASSERT_EQ(irr.has_value(), c.irr.has_value());
  if (irr) {
    EXPECT_NEAR(*irr, *c.irr, 2e-7);
    EXPECT_NEAR(NetPresentValue(flow, c.energyCostSavings, c.settings, *irr), 0, 1e-5);
  }
}

// Year k brings energy savings x (1 + escalation)^(k-1) + other savings, divided by (1 +
// discount)^k. NothingInvested shows this: 500 + 100 + 102 = 702 at 0 % discount. Payback is empty
// whenever the yearly savings are 0 or negative. A negative investment gives a negative payback,
// e.g. -500 / 100 = -5.
INSTANTIATE_TEST_SUITE_P(
    HandComputed, EconomicsFigures,
    ::testing::Values(
        // -1000 + 500 / 1.1 + 500 / 1.21 + 500 / 1.331
        EconomicsCase{"ThreeEqualYears", 1000, 0, 500, {3, 10, 0, 0.4}, 2.0, 243.4259954921, 23.3751928519},
        // One year: 1100 back on 1000 is 10 % exactly, whatever the escalation.
        EconomicsCase{"OneYear", 1000, 0, 1100, {1, 10, 37, 0.4}, 1000.0 / 1100, 0, 10},
        // The energy savings halve each year: 1000, 500, 250 undiscounted.
        EconomicsCase{"NegativeEscalation", 1000, 0, 1000, {3, 0, -50, 0.4}, 1.0, 750, 45.9819782911},
        // (1000 + 100) / 1.05 + (1100 + 100) / 1.05^2; rate from 1200 x^2 + 1100 x - 2000 = 0.
        EconomicsCase{"OtherSavingsAndEscalation", 2000, 100, 1000, {2, 5, 10, 0.4}, 2000.0 / 1100,
                      136.0544217687, 9.6964111134},
        // The incentive is larger than the drive costs more: paid back at once, no rate.
        EconomicsCase{"NothingInvested", -500, 0, 100, {2, 0, 2, 0.4}, -5.0, 702, std::nullopt},
        EconomicsCase{"ZeroInvested", 0, 50, 0, {4, 0, 0, 0.4}, 0.0, 200, std::nullopt},
        // No savings at all: no payback, the investment is lost, no rate.
        EconomicsCase{"NoSavings", 1000, 0, 0, {15, 5, 2, 0.4}, std::nullopt, -1000, std::nullopt},
        // Savings that never cover the investment even at -99 %: the value never changes sign.
        EconomicsCase{"NoSignChange", 1000, 0, 5, {1, 5, 2, 0.4}, 200.0, 5 / 1.05 - 1000, std::nullopt},
        // The drive costs more to run: negative everywhere.
        EconomicsCase{"LosesMoney", 1000, 0, -100, {10, 5, 2, 0.4}, std::nullopt,
                      -1000 - 100 * (1 - std::pow(1.02 / 1.05, 10)) / (1.05 - 1.02), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Saving 50000 kWh x 0.4 kg gives 20 t of CO2 a year, and 300 t over the default 15 years. Payback
// is 10000 / 5000 = 2 years. The NPV is the closed-form sum of savings growing 2 % and discounted
// 5 %.
TEST(BaselineEconomics, SavingsAndCo2AgainstOneSystem) {
  SystemResult drive, baseline;
  drive.AnnualEnergy = 30000;
  drive.AnnualEnergyCost = 3000;
  baseline.AnnualEnergy = 80000;
  baseline.AnnualEnergyCost = 8000;
  const EconomicsSettings settings;  // 15 years, 5 %, 2 %, 0.4 kg/kWh
  const BaselineEconomics e = ComputeBaselineEconomics(drive, baseline, {10000, 0}, settings);
  EXPECT_EQ(e.KwhSavings, 50000);
  EXPECT_EQ(e.EnergyCostSavings, 5000);
  EXPECT_EQ(e.PaybackYears, 2.0);
  EXPECT_DOUBLE_EQ(e.Co2SavingsT, 20);
  EXPECT_DOUBLE_EQ(e.LifetimeCo2SavingsT, 300);
  EXPECT_NEAR(e.Npv, -10000 + 5000 * (1 - std::pow(1.02 / 1.05, 15)) / (1.05 - 1.02), 1e-7);
  ASSERT_TRUE(e.IrrPercent.has_value());
  EXPECT_GT(*e.IrrPercent, 40);
}

TEST(ProjectCashFlow, CostItemsAsOnTheSavingsPage) {
  CostValues costs;
  costs.DriveInitialTotal = 1000;
  costs.ComparisonInitialTotal = 3000;
  costs.DriveAnnualTotal = 200;
  costs.ComparisonAnnualTotal = 500;
  // The triple is drive cost, incentive per HP and motor HP. The net investment is 15000, less 100
  // x 50 = 5000 of incentive, less the 3000 - 1000 = 2000 saved on initial cost. The other annual
  // savings are 500 - 200 = 300.
  const ProjectCashFlow flow = ProjectCashFlowOf({15000, 100, 50}, costs);
  EXPECT_EQ(flow.NetInvestment, 15000 - 2000 - 5000);
  EXPECT_EQ(flow.OtherAnnualSavings, 300);
}

// For a fan there are four rows in a fixed order, and DamperOrValve marks the outlet dampers (row
// 2). Each row saves (200 + 10i) - 100 against the drive.
TEST(CompareAllSystems, EverySystemOfTheApplicationAndTheChosenOne) {
  PowerResults results;
  results.DriveResult.AnnualEnergy = 1000;
  results.DriveResult.AnnualEnergyCost = 100;
  SystemResult* all[] = {&results.ConstantVolumeResult, &results.CyclingResult,
                         &results.OutletDamperResult, &results.InletGuideVaneResult,
                         &results.ThrottlingValveResult};
  for (int i = 0; i < 5; ++i) {
    all[i]->AnnualEnergy = 2000 + 100 * i;
    all[i]->AnnualEnergyCost = 200 + 10 * i;
  }
  const EconomicsSettings settings;
  const SystemsComparison fan = CompareAllSystems(ApplicationKind::Fan, results, {}, {},
                                                  ComparisonSystem::DamperOrValve, settings);
  ASSERT_EQ(fan.Baselines.size(), 4u);
  EXPECT_EQ(fan.DriveAnnualKwh, 1000);
  const char* fanKeys[] = {"constant_volume", "cycling", "outlet_dampers", "inlet_guide_vanes"};
  for (int i = 0; i < 4; ++i) {
    const BaselineComparison& row = fan.Baselines[i];
    EXPECT_EQ(BaselineSystemKey(row.System), fanKeys[i]);
    EXPECT_EQ(row.Selected, i == 2);
    EXPECT_EQ(row.AnnualKwh, 2000 + 100 * i);
    EXPECT_EQ(row.Economics.EnergyCostSavings, 100 + 10 * i);
  }

  // For a pump the third row is the throttling valve, the fifth result, with 2000 + 100 x 4 = 2400
  // kWh.
  const SystemsComparison pump = CompareAllSystems(ApplicationKind::Pump, results, {}, {},
                                                   ComparisonSystem::DamperOrValve, settings);
  ASSERT_EQ(pump.Baselines.size(), 3u);
  EXPECT_EQ(pump.Baselines[2].System, BaselineSystem::ThrottlingValve);
  EXPECT_TRUE(pump.Baselines[2].Selected);
  EXPECT_EQ(pump.Baselines[2].AnnualKwh, 2400);

  // The flow bypass stands for no system; nor do inlet guide vanes in a pump analysis.
  for (auto [application, choice] : {std::pair{ApplicationKind::Fan, ComparisonSystem::FlowBypass},
                                     {ApplicationKind::Pump, ComparisonSystem::InletGuideVanes}}) {
    for (const BaselineComparison& row :
         CompareAllSystems(application, results, {}, {}, choice, settings).Baselines) {
      EXPECT_FALSE(row.Selected);
    }
  }
  // With no application there are no rows at all.
  EXPECT_TRUE(CompareAllSystems(ApplicationKind::None, results, {}, {}, std::nullopt, settings)
                  .Baselines.empty());
}

struct AssignmentCase {
  const char* text;
  bool accepted;
  EconomicsKey key;
  double value;  // when accepted
};

// An accepted value is stored as typed. Years must be whole numbers from 1 to 100, the discount
// must lie from -99 to 100, escalation must be at least -50, and CO2 must lie from 0 to 5. A
// percent sign, an exponent, nan, inf and a decimal comma are all refused. A refused assignment
// names its key in the message and leaves the settings at their defaults.
TEST(EconomicsSettings, AssignmentsWithinTheLimitsOnly) {
  const AssignmentCase cases[] = {
      {"years=1", true, EconomicsKey::Years, 1},
      {"years=100", true, EconomicsKey::Years, 100},
      {"years=0", false, EconomicsKey::Years, 0},
      {"years=101", false, EconomicsKey::Years, 0},
      {"years=2.5", false, EconomicsKey::Years, 0},
      {"years=", false, EconomicsKey::Years, 0},
      {"discount=-99", true, EconomicsKey::Discount, -99},
      {"discount=100", true, EconomicsKey::Discount, 100},
      {"discount=-99.5", false, EconomicsKey::Discount, 0},
      {"discount=7.25", true, EconomicsKey::Discount, 7.25},
      {"discount=5%", false, EconomicsKey::Discount, 0},
      {"escalation=-50", true, EconomicsKey::Escalation, -50},
      {"escalation=-51", false, EconomicsKey::Escalation, 0},
      {"escalation=1e2", false, EconomicsKey::Escalation, 0},
      {"co2=0", true, EconomicsKey::Co2, 0},
      {"co2=5", true, EconomicsKey::Co2, 5},
      {"co2=5.01", false, EconomicsKey::Co2, 0},
      {"co2=nan", false, EconomicsKey::Co2, 0},
      {"co2=inf", false, EconomicsKey::Co2, 0},
      {"co2=0,5", false, EconomicsKey::Co2, 0},
  };
  for (const AssignmentCase& c : cases) {
    SCOPED_TRACE(c.text);
    EconomicsSettings settings;
    const std::string message = ApplyEconomicsAssignment(settings, c.text);
    if (c.accepted) {
      EXPECT_EQ(message, "");
      EXPECT_EQ(EconomicsValue(settings, c.key), c.value);
    } else {
      EXPECT_NE(message.find(EconomicsKeyName(c.key)), std::string::npos) << message;
      EXPECT_EQ(settings, EconomicsSettings{});
    }
  }
  EconomicsSettings settings;
  // Unknown keys, keys in the wrong case and text without '=' are refused. The message quotes the
  // text before '='.
  for (const char* wrong : {"lifetime=10", "YEARS=10", "years"}) {
    const std::string message = ApplyEconomicsAssignment(settings, wrong);
    EXPECT_NE(message.find(std::string_view(wrong).substr(0, std::string_view(wrong).find('='))),
              std::string::npos)
        << message;
  }
  EXPECT_EQ(settings, EconomicsSettings{});
}

// Every key's text must read back to the same value, even 0.123456789. The defaults print without
// trailing zeros.
TEST(EconomicsSettings, ValuesWrittenReadBackTheSame) {
  EconomicsSettings settings{42, -3.3, 0.1, 0.123456789};
  EconomicsSettings back;
  for (EconomicsKey key : kEconomicsKeys) {
    EXPECT_EQ(SetEconomicsValue(back, key, EconomicsValueText(settings, key)), "");
  }
  EXPECT_EQ(back, settings);
  EXPECT_EQ(EconomicsValueText(EconomicsSettings{}, EconomicsKey::Discount), "5");
  EXPECT_EQ(EconomicsValueText(EconomicsSettings{}, EconomicsKey::Co2), "0.4");
}

}  // namespace
}  // namespace wattora
