// wattora-cli compare: the drive against every conventional system, with lifetime economics.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/analysis_generator.h"
#include "app/cli/compare_command.h"
#include "app/cli_runner.h"
#include "app/systems_comparison.h"
#include "analysis/number_notation.h"
#include "energy/costs.h"
#include "energy/result_text.h"
#include "files/file_test_support.h"
#include "options/memory_settings_store.h"
#include "options/setup_settings.h"
#include "ui/scripted_user_interface.h"
#include "test_support.h"

namespace wattora {
namespace {

// Base arguments for a fan analysis with the five step-2 fields set. Tests append further
// arguments to it with With.
const std::vector<std::string> kFan = {"compare", "--new", "fan", "--set", "A104=0.1", "--set",
                                       "A105=50", "--set", "A122=50", "--set", "A125=50",
                                       "--set", "A109=15000"};

// Takes args by value and returns the extended copy, so kFan itself stays the same across tests.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(CliCompare, EveryFanSystemWithTheChosenOneSelected) {
  std::string out, err;
  // Only years and co2 are given here, so the output must show the discount and escalation values
  // of 5 and 2.
  ASSERT_EQ(RunCliWith(With(kFan, {"--click", "R4", "--economics", "years=10", "--economics",
                                   "co2=0.25"}),
                       out, err),
            0)
      << err;
  // rfind with position 0 only matches at the very start. This checks that the JSON begins with
  // the application, then the economics, then the drive object.
  EXPECT_EQ(out.rfind("{\"application\":\"FAN\",\"economics\":{\"years\":10,"
                      "\"discount_rate_percent\":5,\"escalation_percent\":2,\"co2_kg_per_kwh\":0.25},"
                      "\"drive\":{\"annual_kwh\":",
                      0),
            0u)
      << out;
  // at carries over from one search to the next, so the four fan systems must appear in this
  // order, each after the one before.
  std::size_t at = 0;
  for (const char* system : {"constant_volume", "cycling", "outlet_dampers", "inlet_guide_vanes"}) {
    at = out.find(std::string("{\"system\":\"") + system + "\",\"caption\":", at);
    ASSERT_NE(at, std::string::npos) << system << " in " << out;
  }
  // With R4 clicked, this test expects outlet_dampers to be the selected system.
  EXPECT_NE(out.find("\"system\":\"outlet_dampers\",\"caption\":\"Outlet Damper System\","
                     "\"selected\":true"),
            std::string::npos);
  // The first and last occurrences coincide, so together with the check above exactly one system
  // is selected.
  EXPECT_EQ(out.find("\"selected\":true"), out.rfind("\"selected\":true"));
  // The fan output has no throttling valve entry at all.
  EXPECT_EQ(out.find("throttling_valve"), std::string::npos);
}

TEST(CliCompare, PumpCaptionsInGerman) {
  std::string out, err;
  ASSERT_EQ(RunCliWith({"compare", "--option", "LANGUAGE=1", "--new", "pump", "--set", "A104=0.08",
                        "--set", "A105=20", "--set", "A122=15", "--set", "A125=20", "--set",
                        "A109=9000", "--set", "A120=100", "--set", "A121=20", "--set", "A123=10"},
                       out, err),
            0)
      << err << out;
  // Counts each occurrence of "system": in the output. The pump analysis must list three systems,
  // the throttling valve among them.
  std::size_t systems = 0;
  for (std::size_t at = 0; (at = out.find("\"system\":", at)) != std::string::npos; ++at) ++systems;
  EXPECT_EQ(systems, 3u);
  EXPECT_NE(out.find("\"system\":\"throttling_valve\""), std::string::npos);
  // With LANGUAGE=1 the system key stays the same, while the English caption no longer appears.
  EXPECT_EQ(out.find("Throttling Valve System"), std::string::npos) << out;
}

TEST(CliCompare, BadEconomicsStopBeforeAnythingIsWritten) {
  testing::TempFolder folder;
  const std::string path = folder / "never.DMC";
  struct Case {
    const char* assignment;
    const char* named;
  };
  // These cases cover a value out of range, a negative discount, text instead of a number, an
  // unknown key and an assignment without '='. Each must end with status 2, name the offending key
  // on stderr, print nothing, and leave the --save-as file unwritten. The arguments are therefore
  // rejected before any save.
  for (const Case& c : {Case{"years=0", "years"}, Case{"discount=-100", "discount"},
                        Case{"escalation=abc", "escalation"}, Case{"co2=5.5", "co2"},
                        Case{"lifetime=10", "lifetime"}, Case{"years", "years"}}) {
    std::string out, err;
    EXPECT_EQ(RunCliWith(With(kFan, {"--economics", c.assignment, "--save-as", path}), out, err), 2)
        << c.assignment;
    EXPECT_NE(err.find(c.named), std::string::npos) << err;
    EXPECT_EQ(out, "");
    EXPECT_FALSE(std::filesystem::exists(path)) << c.assignment;
  }
  std::string out, err;
  // --economics with no value after it is a wrong argument too.
  EXPECT_EQ(RunCliWith(With(kFan, {"--economics"}), out, err), 2);
  // calc knows nothing of economics.
  EXPECT_EQ(RunCliWith({"calc", "--new", "fan", "--economics", "years=3"}, out, err), 2);
}

TEST(CliCompare, EconomicsOfTheAnalysisTravelWithItsFile) {
  testing::TempFolder folder;
  const std::string own = folder / "own.DMC", plain = folder / "plain.DMC", again = folder / "again.DMC";
  std::string out, err;
  ASSERT_EQ(RunCliWith(With(kFan, {"--economics", "years=20", "--economics", "discount=3.5",
                                   "--save-as", own}),
                       out, err),
            0)
      << err;
  // Saving without --economics writes no ECONOMICS section.
  ASSERT_EQ(RunCliWith(With(kFan, {"--save-as", plain}), out, err), 0) << err;
  EXPECT_EQ(testing::ReadBytes(plain).find("[ECONOMICS]"), std::string::npos);
  const std::string bytes = testing::ReadBytes(own);
  // The section closes the file, with CRLF line ends. The escalation and co2 that were not given
  // are saved as 2 and 0.4.
  const std::string section = "[ECONOMICS]\r\nyears=20\r\ndiscount=3.5\r\nescalation=2\r\nco2=0.4\r\n";
  ASSERT_GE(bytes.size(), section.size());
  EXPECT_EQ(bytes.substr(bytes.size() - section.size()), section);

  // Opened again, the analysis keeps its own economics, also through another save.
  ASSERT_EQ(RunCliWith({"calc", own, "--save-as", again}, out, err), 0) << err;
  // The resaved file must hold the section at the same offset to its end, so opening and saving
  // again changes neither the section nor the length before it.
  EXPECT_EQ(testing::ReadBytes(again).substr(bytes.size() - section.size()), section);
  // A co2 given on the command line replaces only that value; years and discount still come from
  // the file.
  ASSERT_EQ(RunCliWith({"compare", again, "--economics", "co2=1"}, out, err), 0) << err;
  EXPECT_NE(out.find("\"economics\":{\"years\":20,\"discount_rate_percent\":3.5,"
                     "\"escalation_percent\":2,\"co2_kg_per_kwh\":1}"),
            std::string::npos)
      << out;
}

TEST(CompareAllSystems, AnalysesWithoutEconomicsTakeTheDefaultsOfTheOptions) {
  MemorySettingsStore store;
  store.Write("ECONOMICS", "YEARS", "30");
  store.Write("ECONOMICS", "DISCOUNT", "abc");    // not a number: the built-in default
  store.Write("ECONOMICS", "ESCALATION", "-70");  // out of range: likewise
  store.Write("ECONOMICS", "CO2", "0.5");
  CalcRequest request;
  request.newKind = ApplicationKind::Fan;
  ScriptedUserInterface ui;
  MainWindow state(ui);
  std::string problem;
  // The request carries no economics, so state.economics stays empty. EconomicsOf then falls back
  // to the store: 30 and 0.5 come from it, and 5 and 2 take the place of the unusable discount and
  // escalation.
  ExecuteCalcRequest(request, state, problem, &store);
  EXPECT_FALSE(state.economics.has_value());
  EXPECT_EQ(EconomicsOf(state), (EconomicsSettings{30, 5, 2, 0.5}));
  // Once new defaults are saved, an analysis without economics of its own follows them.
  SaveEconomicsDefaults(store, state.options, {12, 1, 0, 0});
  EXPECT_EQ(ReadEconomicsDefaults(store), (EconomicsSettings{12, 1, 0, 0}));
  EXPECT_EQ(EconomicsOf(state).Years, 12);
}

// A fan analysis of the step-2 defaults in the "999.999,99" notation.
void StartCommaFan(MainWindow& state) {
  CalcRequest request;
  // NTU=2 selects the notation in which A104 below is typed as 0,1.
  request.options = {{"NTU", "2"}};
  request.newKind = ApplicationKind::Fan;
  for (auto [field, text] : {std::pair{"A104", "0,1"}, {"A105", "50"}, {"A122", "50"}, {"A125", "50"},
                             {"A109", "15000"}}) {
    request.actions.push_back({CalcAction::Kind::Set, field, text});
  }
  std::string problem;
  ASSERT_EQ(ExecuteCalcRequest(request, state, problem), CalcOutcome::Completed) << problem;
}

TEST(CompareWindowFields, ClampedToTheLimitsAndShownInTheNotation) {
  ScriptedUserInterface ui;
  MainWindow state(ui);
  StartCommaFan(state);
  // Cleared so that the final check shows leaving the fields marks the analysis modified.
  state.record.Modified = false;
  struct Case {
    EconomicsKey key;
    const char* typed;
    const char* shown;
    int beeps;  // so far
  };
  // beeps is the running total of beeps. 150 is clamped to 100 with a beep, and 12,6 rounds to 13
  // silently. -60 is clamped to -50,00 with the second beep, and an empty Co2 shows 0,000
  // silently. 1.234,5 is clamped to 5,000 with the third beep.
  for (const Case& c : {Case{EconomicsKey::Discount, "7,5", "7,50", 0},
                        Case{EconomicsKey::Years, "150", "100", 1},
                        Case{EconomicsKey::Years, "12,6", "13", 1},
                        Case{EconomicsKey::Escalation, "-60", "-50,00", 2},
                        Case{EconomicsKey::Co2, "", "0,000", 2},
                        Case{EconomicsKey::Co2, "1.234,5", "5,000", 3}}) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(LeaveEconomicsField(state, c.key, c.typed), c.shown);
    EXPECT_EQ(EconomicsFieldText(state, c.key), c.shown);
    EXPECT_EQ(ui.Beeps(), c.beeps);
  }
  // The stored settings hold the last value left in each field: 13, 7.5, -50 and 5.
  ASSERT_TRUE(state.economics.has_value());
  EXPECT_EQ(*state.economics, (EconomicsSettings{13, 7.5, -50, 5}));
  EXPECT_TRUE(state.record.Modified);

  // Only the discount and escalation fields take a minus sign. Co2 takes the decimal comma of this
  // notation but not a letter.
  EXPECT_TRUE(FilterEconomicsKey(state.units, EconomicsKey::Discount, "-"));
  EXPECT_TRUE(FilterEconomicsKey(state.units, EconomicsKey::Escalation, "-"));
  EXPECT_FALSE(FilterEconomicsKey(state.units, EconomicsKey::Years, "-"));
  EXPECT_FALSE(FilterEconomicsKey(state.units, EconomicsKey::Co2, "-"));
  EXPECT_TRUE(FilterEconomicsKey(state.units, EconomicsKey::Co2, ","));
  EXPECT_FALSE(FilterEconomicsKey(state.units, EconomicsKey::Co2, "e"));
}

TEST(CompareWindowTable, DriveFirstThenEverySystem) {
  ScriptedUserInterface ui;
  MainWindow state(ui);
  StartCommaFan(state);
  state.economics = EconomicsSettings{15, 5, 2, 0.4};
  const SystemsComparison comparison = CompareAllSystems(state);
  const std::vector<ComparisonRow> rows = ComparisonRows(state, comparison);
  // Five rows: the drive first, then one row per fan system in the order of comparison.Baselines.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_TRUE(rows[0].Drive);
  EXPECT_EQ(rows[0].Cells[0], "Drive System");
  EXPECT_EQ(rows[0].Cells[2], AmountLabelText(state.units, comparison.DriveAnnualEnergyCost));
  // The drive row leaves column 3 empty.
  EXPECT_EQ(rows[0].Cells[3], "");
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const BaselineComparison& b = comparison.Baselines[i - 1];
    ASSERT_EQ(rows[i].Cells.size(), kComparisonColumns);
    EXPECT_EQ(rows[i].Selected, b.Selected);
    EXPECT_EQ(rows[i].AnnualEnergyCost, b.AnnualEnergyCost);
    EXPECT_EQ(rows[i].Cells[0], BaselineCaption(state, b.System));
    EXPECT_EQ(rows[i].Cells[6], AmountLabelText(state.units, b.Economics.Npv));
    // Column 5 shows the payback in two decimals followed by " Years", or a dash when the system
    // has no payback.
    if (b.Economics.PaybackYears) {
      EXPECT_EQ(rows[i].Cells[5], FormatDisplayNumber(state.units, *b.Economics.PaybackYears, 2) + " Years");
    } else {
      EXPECT_EQ(rows[i].Cells[5], "-");
    }
  }
  // Constant volume against the drive: energy saved, paid back, a rate of return.
  EXPECT_NE(rows[1].Cells[5], "-");
  // Column 7 holds a percentage written with the decimal comma of this notation.
  EXPECT_NE(rows[1].Cells[7].find(" %"), std::string::npos);
  EXPECT_NE(rows[1].Cells[7].find(','), std::string::npos);
}

// The selected system's figures are those of the savings page, to the last bit.
TEST(CompareAllSystems, SelectedAgreesWithTheSavingsPageInRandomAnalyses) {
  // The fixed seed fixes all 400 analyses, so a failure repeats with the same analysis number.
  testing::TerminateHookGuard hook;
  testing::AnalysisGenerator generator(2026);
  int compared = 0;
  for (int n = 0; n < 400; ++n) {
    CalcRequest request = generator.Next();
    // Page 4 is forced, whatever page the generator drew.
    request.page = 4;
    ScriptedUserInterface ui;
    MainWindow state(ui);
    std::string problem;
    // Only a malformed request fails the test. Analyses that end with a calculation error or a
    // pending step change are skipped.
    ASSERT_NE(ExecuteCalcRequest(request, state, problem), CalcOutcome::WrongRequest) << problem;
    if (state.CalcError || state.StepChangeBusy) continue;
    const SystemsComparison comparison = CompareAllSystems(state);
    const CostValues& page = state.energy.Costs;
    int selected = 0;
    for (const BaselineComparison& row : comparison.Baselines) {
      if (!row.Selected) continue;
      ++selected;
      SCOPED_TRACE("analysis " + std::to_string(n));
      EXPECT_EQ(row.AnnualKwh, page.ComparisonAnnualEnergy);
      EXPECT_EQ(row.Economics.EnergyCostSavings, page.EnergyCostSavings);
      // A missing payback must match kNeverPaysBack on the page. The optional must hold a value
      // exactly when the savings are positive and the page shows a payback.
      EXPECT_EQ(row.Economics.PaybackYears.value_or(kNeverPaysBack), page.PaybackYears);
      EXPECT_EQ(row.Economics.PaybackYears.has_value(),
                page.OtherAnnualSavings + page.EnergyCostSavings > 0 && page.PaybackYears != kNeverPaysBack);
    }
    ASSERT_EQ(selected, 1) << "analysis " << n;
    EXPECT_EQ(comparison.DriveAnnualEnergyCost, state.energy.Results.DriveResult.AnnualEnergyCost);
    ++compared;
  }
  // At least 101 of the 400 analyses must be compared, so the skips above cannot hollow the test
  // out.
  EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace wattora
