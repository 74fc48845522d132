/*
 * Runs the compare command. The --economics assignments are taken out of the arguments, and calc's
 * parser reads the rest. The analysis then runs on a headless main window, and the drive is
 * printed against each baseline system as one JSON object. Each assignment is checked on a scratch
 * settings object while parsing, and only its text is kept in the request. The exit status follows
 * calc's outcome.
 */
#include "app/cli/compare_command.h"

#include <vector>

#include "app/cli/json_writer.h"
#include "app/systems_comparison.h"
#include "ui/scripted_user_interface.h"

namespace wattora {
namespace {

constexpr std::string_view kLabel = "wattora-cli compare";

// An absent payback or IRR is written as JSON null rather than left out, so every baseline object
// has the same keys.
void OptionalNumber(JsonWriter& json, std::string_view key, const std::optional<double>& value) {
  json.Key(key);
  if (value) json.Number(*value);
  else json.Null();
}

void NumberEntry(JsonWriter& json, std::string_view key, double value) {
  json.Key(key);
  json.Number(value);
}

}  // namespace

std::optional<CalcRequest> ParseCompareRequest(std::span<const std::string_view> args,
                                               std::ostream& err) {
  std::vector<std::string_view> rest;
  std::vector<std::string> economics;
  // Scratch settings: assignments are applied here only to check them, and the values are then
  // discarded.
  EconomicsSettings check;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // After "--", every argument passes through to calc's parser, "--" itself and any later
    // "--economics" included.
    if (args[i] == "--") optionsEnded = true;
    if (optionsEnded || args[i] != "--economics") {
      rest.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size()) {
      err << kLabel << ": --economics needs a value\n";
      return std::nullopt;
    }
    // The next argument is taken as the assignment, whatever it looks like, and the loop skips
    // past it.
    const std::string_view assignment = args[++i];
    const std::string problem = ApplyEconomicsAssignment(check, assignment);
    if (!problem.empty()) {
      err << kLabel << ": --economics " << problem << "\n";
      return std::nullopt;
    }
    economics.emplace_back(assignment);
  }
  std::optional<CalcRequest> request = ParseCalcRequest(rest, err, kLabel);
  // The texts are attached only when calc's parsing succeeded, in command-line order.
  if (request) request->economics = std::move(economics);
  return request;
}

std::string CompareJson(const MainWindowState& state) {
  // The comparison is computed once, and every entry below is read from it.
  const SystemsComparison comparison = CompareAllSystems(state);
  JsonWriter json;
  json.BeginObject();
  json.Key("application");
  json.String(ApplicationText(state.record.Application));

  json.Key("economics");
  json.BeginObject();
  json.Key("years");
  // Years go out as an integer; the rates and the CO2 factor go out as numbers.
  json.Integer(comparison.Economics.Years);
  NumberEntry(json, "discount_rate_percent", comparison.Economics.DiscountPercent);
  NumberEntry(json, "escalation_percent", comparison.Economics.EscalationPercent);
  NumberEntry(json, "co2_kg_per_kwh", comparison.Economics.Co2KgPerKwh);
  json.EndObject();

  json.Key("drive");
  json.BeginObject();
  NumberEntry(json, "annual_kwh", comparison.DriveAnnualKwh);
  NumberEntry(json, "annual_energy_cost", comparison.DriveAnnualEnergyCost);
  json.EndObject();

  json.Key("baselines");
  json.BeginArray();
  for (const BaselineComparison& row : comparison.Baselines) {
    const BaselineEconomics& e = row.Economics;
    json.BeginObject();
    json.Key("system");
    json.String(BaselineSystemKey(row.System));
    json.Key("caption");
    json.String(BaselineCaption(state, row.System));
    json.Key("selected");
    json.Bool(row.Selected);
    NumberEntry(json, "annual_kwh", row.AnnualKwh);
    NumberEntry(json, "annual_energy_cost", row.AnnualEnergyCost);
    NumberEntry(json, "kwh_savings", e.KwhSavings);
    NumberEntry(json, "energy_cost_savings", e.EnergyCostSavings);
    OptionalNumber(json, "payback_years", e.PaybackYears);
    NumberEntry(json, "npv", e.Npv);
    OptionalNumber(json, "irr_percent", e.IrrPercent);
    NumberEntry(json, "co2_savings_t", e.Co2SavingsT);
    NumberEntry(json, "lifetime_co2_savings_t", e.LifetimeCo2SavingsT);
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  return json.Text();
}

int RunCompareCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  std::optional<CalcRequest> request = ParseCompareRequest(args, err);
  if (!request) return 2;
  ScriptedUserInterface ui;
  MainWindow state(ui);
  std::string problem;
  const CalcOutcome outcome = ExecuteCalcRequest(*request, state, problem);
  // A wrong request or an unreadable file prints nothing on out. An analysis that ended early
  // still prints its comparison, with status 1.
  if (outcome == CalcOutcome::WrongRequest || outcome == CalcOutcome::Unreadable) {
    err << kLabel << ": " << problem << "\n";
    return outcome == CalcOutcome::Unreadable ? 1 : 2;
  }
  out << CompareJson(state) << '\n';
  return outcome == CalcOutcome::Completed ? 0 : 1;
}

}  // namespace wattora
