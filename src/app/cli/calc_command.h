#pragma once
// wattora-cli calc: runs an analysis headless and prints its figures as one JSON object.

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/application_kind.h"
#include "app/main_window.h"
#include "energy/duty_import.h"

namespace wattora {

struct CalcAction {
  enum class Kind { Set, Click, Menu, Tab };
  Kind kind = Kind::Set;
  std::string name;
  std::string text;
  int tab = 0;
};

struct CalcRequest {
  std::vector<std::pair<std::string, std::string>> options;
  std::optional<ApplicationKind> newKind;
  std::string file;
  std::vector<CalcAction> actions;  // in the order given
  std::optional<std::string> saveAs;  // "Save analysis as" with this name after the actions
  int page = 4;
  // Measured data that sets the duty-cycle shares after the actions, before the save.
  std::optional<std::string> dutyFile;
  DutyImportRequest dutyImport;
  // "KEY=VALUE" economics of the analysis (checked when read), set after the actions.
  std::vector<std::string> economics;
};

enum class CalcOutcome {
  Completed,     // the step change completed and nothing failed
  EndedEarly,    // a refusal, a failed calculation or a failed save
  WrongRequest,  // wrong arguments
  Unreadable,    // FILE (or the measured data) does not exist or cannot be read or used
};

// Reads the arguments after "calc"; nullopt (with the reason on err, after `label`) when they
// are wrong. "--" ends the options: every argument after it is a file name.
std::optional<CalcRequest> ParseCalcRequest(std::span<const std::string_view> args, std::ostream& err,
                                            std::string_view label = "wattora-cli calc");

// Runs the request on a main window it creates: options (those of `setupStore` first, when
// given, then the request's), new analysis or file, the typing and clicks, the save, then
// the step change. `problem` says what is wrong with a request that cannot run. What the
// measured data gave goes to `dutyImported`, when given.
CalcOutcome ExecuteCalcRequest(const CalcRequest& request, MainWindow& state,
                               std::string& problem, const SettingsStore* setupStore = nullptr,
                               DutyImportResult* dutyImported = nullptr);

// The two halves of ExecuteCalcRequest. The first creates the window and sets the options
// (WrongRequest for a wrong one, else Completed); it does not depend on the file, so one
// prepared session can stand for many runs (see CopySession). The second does the rest on a
// session the first prepared.
CalcOutcome PrepareCalcSession(const CalcRequest& request, MainWindow& state, std::string& problem,
                               const SettingsStore* setupStore = nullptr);
CalcOutcome RunPreparedCalcRequest(const CalcRequest& request, MainWindow& state, std::string& problem,
                                   DutyImportResult* dutyImported = nullptr);

// Exit status 0 when the step change completed, 1 when it ended early or a calculation
// failed, or when FILE cannot be read (which file and why go to `err`, and no JSON is
// printed), 2 for wrong arguments.
int RunCalcCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace wattora
