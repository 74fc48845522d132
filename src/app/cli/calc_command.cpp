/*
 * Runs one analysis without a window, driven by command-line arguments. ParseCalcRequest turns the
 * arguments into a CalcRequest. ExecuteCalcRequest runs it in two halves: PrepareCalcSession sets
 * up the window and options, and RunPreparedCalcRequest opens or starts the analysis, replays the
 * actions in order, applies economics and measured duty data, saves, and changes the step. Each
 * stage reports failure through the shared `problem` string and a CalcOutcome. RunCalcCommand maps
 * those outcomes to exit statuses and prints the JSON.
 */
#include "app/cli/calc_command.h"

#include <optional>
#include <string>
#include <vector>

#include "app/analysis_steps.h"
#include "app/cli/calc_json.h"
#include "app/cli/cli_actions.h"
#include "app/cli/cli_options.h"
#include "app/measured_duty_cycle.h"
#include "app/events.h"
#include "app/main_window.h"
#include "app/analysis_commands.h"
#include "options/memory_settings_store.h"
#include "options/setup_settings.h"
#include "app/recalculate.h"
#include "app/systems_comparison.h"
#include "ui/form_language.h"
#include "ui/scripted_user_interface.h"

namespace wattora {
namespace {

// Splits at the first '='. For example, "a=b=c" gives the name "a" and the value "b=c", and a
// missing or leading '=' is refused.
bool SplitAssignment(std::string_view text, std::string& name, std::string& value) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos || equals == 0) return false;
  name = std::string(text.substr(0, equals));
  value = std::string(text.substr(equals + 1));
  return true;
}

}  // namespace

std::optional<CalcRequest> ParseCalcRequest(std::span<const std::string_view> args,
                                            std::ostream& err, std::string_view label) {
  CalcRequest request;
  bool optionsEnded = false;
  bool dutyUnitGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool option = !optionsEnded && !arg.empty() && arg[0] == '-';
    // Only the first "--" ends the options. A later "--" is taken as a file name.
    if (option && arg == "--") {
      optionsEnded = true;
      continue;
    }
    // Advances i past the value it returns, so the loop never reads that value as an argument.
    auto next = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= args.size()) {
        err << label << ": " << arg << " needs a value\n";
        return std::nullopt;
      }
      return args[++i];
    };
    // The option's value, refused when empty.
    auto filled = [&](std::string_view what) -> std::optional<std::string> {
      auto value = next();
      if (!value) return std::nullopt;
      if (value->empty()) {
        err << label << ": " << arg << " needs " << what << "\n";
        return std::nullopt;
      }
      return std::string(*value);
    };
    if (!option) {
      // Exactly one file may be named, and a second one is refused.
      if (!request.file.empty()) {
        err << label << ": more than one file given\n";
        return std::nullopt;
      }
      request.file = std::string(arg);
    } else if (arg == "--option" || arg == "--set") {
      auto value = next();
      if (!value) return std::nullopt;
      std::string name, text;
      if (!SplitAssignment(*value, name, text)) {
        err << label << ": " << arg << " expects NAME=VALUE, got '" << *value << "'\n";
        return std::nullopt;
      }
      // --option values go to session setup, while --set becomes an action replayed after the
      // analysis is open, in argument order among --click, --menu and --tab.
      if (arg == "--option") request.options.emplace_back(name, text);
      else request.actions.push_back({CalcAction::Kind::Set, name, text});
    } else if (arg == "--click") {
      auto value = next();
      if (!value) return std::nullopt;
      request.actions.push_back({CalcAction::Kind::Click, std::string(*value), {}});
    } else if (arg == "--menu") {
      auto value = next();
      if (!value) return std::nullopt;
      request.actions.push_back({CalcAction::Kind::Menu, std::string(*value), {}});
    } else if (arg == "--tab") {
      auto value = next();
      if (!value) return std::nullopt;
      // Exactly one digit from 0 to 5, so "12" and "" are refused.
      if (value->size() != 1 || (*value)[0] < '0' || (*value)[0] > '5') {
        err << label << ": --tab expects 0 to 5\n";
        return std::nullopt;
      }
      request.actions.push_back({CalcAction::Kind::Tab, "CalcPanel", {}, (*value)[0] - '0'});
    } else if (arg == "--new") {
      auto value = next();
      if (!value) return std::nullopt;
      // A repeated --new keeps the last valid kind.
      if (*value == "fan") request.newKind = ApplicationKind::Fan;
      else if (*value == "pump") request.newKind = ApplicationKind::Pump;
      else {
        err << label << ": --new expects fan or pump\n";
        return std::nullopt;
      }
    } else if (arg == "--save-as") {
      auto value = filled("a file name");
      if (!value) return std::nullopt;
      request.saveAs = std::move(*value);
    } else if (arg == "--duty-from") {
      auto value = filled("a file name");
      if (!value) return std::nullopt;
      request.dutyFile = std::move(*value);
    } else if (arg == "--duty-column") {
      auto value = filled("a column name or number");
      if (!value) return std::nullopt;
      request.dutyImport.column = std::move(*value);
    } else if (arg == "--duty-unit") {
      auto value = next();
      if (!value) return std::nullopt;
      if (*value != "percent" && *value != "flow") {
        err << label << ": --duty-unit expects percent or flow\n";
        return std::nullopt;
      }
      // Any value other than "flow" or "percent" was refused above, so false here means percent.
      request.dutyImport.valuesAreFlows = *value == "flow";
      dutyUnitGiven = true;
    } else if (arg == "--page") {
      auto value = next();
      if (!value) return std::nullopt;
      if (value->size() != 1 || (*value)[0] < '0' || (*value)[0] > '5') {
        err << label << ": --page expects 0 to 5\n";
        return std::nullopt;
      }
      request.page = (*value)[0] - '0';
    } else {
      err << label << ": unknown option " << arg << "\n";
      return std::nullopt;
    }
  }
  // Equal when both are given or neither is. Exactly one of them must be present.
  if (request.newKind.has_value() == !request.file.empty()) {
    err << label << ": give either --new fan|pump or FILE\n";
    return std::nullopt;
  }
  // Column and unit only make sense with a duty file, so they are refused without one.
  if (!request.dutyFile && (dutyUnitGiven || !request.dutyImport.column.empty())) {
    err << label << ": --duty-column and --duty-unit need --duty-from\n";
    return std::nullopt;
  }
  return request;
}

CalcOutcome ExecuteCalcRequest(const CalcRequest& request, MainWindow& state,
                               std::string& problem, const SettingsStore* setupStore,
                               DutyImportResult* dutyImported) {
  // The run half only starts on a session that was prepared without error.
  const CalcOutcome prepared = PrepareCalcSession(request, state, problem, setupStore);
  if (prepared != CalcOutcome::Completed) return prepared;
  return RunPreparedCalcRequest(request, state, problem, dutyImported);
}

CalcOutcome PrepareCalcSession(const CalcRequest& request, MainWindow& state, std::string& problem,
                               const SettingsStore* setupStore) {
  CreateMainWindow(state);
  // The stored options load first, so the request's options override them.
  if (setupStore != nullptr) LoadProgramOptions(*setupStore, state.options, state.units);
  for (const auto& [key, value] : request.options) {
    problem = ApplyCliOption(state.units, state.options, key, value);
    // Stops at the first wrong option, with `problem` holding its reason.
    if (!problem.empty()) return CalcOutcome::WrongRequest;
  }
  // Set after the options, so no option can bring the introduction back in a headless run.
  state.options.ShowIntroduction = false;
  TranslateFormCaptions(state.form, TextTable::MainWindow);
  return CalcOutcome::Completed;
}

CalcOutcome RunPreparedCalcRequest(const CalcRequest& request, MainWindow& state, std::string& problem,
                                   DutyImportResult* dutyImported) {
  // A run from the command line leaves the user's recent list alone.
  MemorySettingsStore store;
  if (request.file.empty()) {
    // Parsing guarantees newKind whenever file is empty.
    StartAnalysis(state, *request.newKind);
  } else {
    std::string why;
    switch (OpenNamedAnalysis(state, store, request.file, &why)) {
      case OpenOutcome::Loaded: break;
      // A refusal sets no problem; it only ends the run early.
      case OpenOutcome::Refused: return CalcOutcome::EndedEarly;
      case OpenOutcome::Unreadable:
        problem = "cannot read " + request.file + ": " + why;
        return CalcOutcome::Unreadable;
    }
  }
  // Each action overwrites `problem`, and the first non-empty one stops the run with WrongRequest.
  for (const CalcAction& action : request.actions) {
    switch (action.kind) {
      case CalcAction::Kind::Set: problem = SetComponentText(state, action.name, action.text); break;
      case CalcAction::Kind::Click: problem = ClickComponent(state, action.name); break;
      case CalcAction::Kind::Menu: problem = ChooseMenuItem(state, action.name); break;
      case CalcAction::Kind::Tab:
        problem = Dispatch(state, TabEvent(action.name, action.tab));
        break;
    }
    if (!problem.empty()) return CalcOutcome::WrongRequest;
  }
  if (!request.economics.empty()) {
    EconomicsSettings economics = EconomicsOf(state);
    for (const std::string& assignment : request.economics) ApplyEconomicsAssignment(economics, assignment);
    // The analysis is marked modified only when the assignments actually changed its economics.
    if (state.economics != economics) {
      state.economics = economics;
      state.record.Modified = true;
    }
  }
  if (request.dutyFile) {
    DutyImportResult imported = ImportMeasuredDutyCycle(state, *request.dutyFile, request.dutyImport);
    // A failed import stops the run before the save, and dutyImported is left untouched.
    if (imported.problem != DutyImportProblem::None) {
      problem = *request.dutyFile + ": " + DutyImportProblemText(imported);
      return CalcOutcome::Unreadable;
    }
    if (dutyImported != nullptr) *dutyImported = std::move(imported);
  }
  bool saved = true;
  if (request.saveAs) {
    saved = SaveAnalysisAs(state, store, *request.saveAs) == SaveOutcome::Saved;
  }
  // The step change runs even when the save failed, so the printed figures still reflect the
  // analysis.
  TabClick(state, request.page);
  // Completed needs a successful save, a step change that is no longer busy, and no calculation
  // error.
  const bool completed = saved && !state.StepChangeBusy && !state.CalcError;
  return completed ? CalcOutcome::Completed : CalcOutcome::EndedEarly;
}

int RunCalcCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  std::optional<CalcRequest> request = ParseCalcRequest(args, err);
  if (!request) return 2;
  ScriptedUserInterface ui;
  MainWindow state(ui);
  std::string problem;
  DutyImportResult dutyImported;
  // No settings store is passed, so only the request's options apply.
  const CalcOutcome outcome = ExecuteCalcRequest(*request, state, problem, nullptr, &dutyImported);
  if (outcome == CalcOutcome::WrongRequest || outcome == CalcOutcome::Unreadable) {
    err << "wattora-cli calc: " << problem << "\n";
    // Wrong requests give 2 and unreadable input gives 1. In both cases no JSON is printed.
    return outcome == CalcOutcome::Unreadable ? 1 : 2;
  }
  // The duty import object is only included when measured data was asked for.
  out << CalcJson(state, ui, request->dutyFile ? &dutyImported : nullptr) << '\n';
  return outcome == CalcOutcome::Completed ? 0 : 1;
}

}  // namespace wattora
