/*
 * Finds analysis files below given paths and computes each in a scripted session, one row per
 * file. ComputePortfolio shares the inputs among threads through an atomic counter. Each thread
 * has a PortfolioRowMaker that copies a prepared session before each file, or opens a fresh
 * session per file when preparation fails. RowOfRun turns a run's outcome into a row, and the
 * totals sum only the ok rows.
 */
#include "app/batch/portfolio.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>
#include <thread>

#include "app/cli/calc_command.h"
#include "app/cli/cli_options.h"
#include "app/energy_inputs.h"
#include "app/energy_presenter.h"
#include "app/main_window.h"
#include "files/file_io.h"
#include "options/setup_settings.h"
#include "ui/translation_table.h"
#include "ui/scripted_user_interface.h"

namespace wattora {
namespace {

namespace fs = std::filesystem;

// Only a to z are raised, so the ending compared against must already be upper case.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EndsWithNoCase(std::string_view text, std::string_view upperEnding) {
  if (text.size() < upperEnding.size()) return false;
  const std::string_view tail = text.substr(text.size() - upperEnding.size());
  // For "plant.dmc" the tail ".dmc" is raised letter by letter and matches ".DMC".
  return std::equal(tail.begin(), tail.end(), upperEnding.begin(), [](char a, char b) { return Upper(a) == b; });
}

std::string ErrorText(const std::error_code& error) { return error.message(); }

// The analysis files below `folder`, and the folders below it that cannot be read.
void SearchFolder(const fs::path& folder, std::vector<std::pair<fs::path, std::string>>& found) {
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) {
    found.emplace_back(folder, ErrorText(error));
    return;
  }
  // A failed increment ends the loop; the folder is then added with its error after the entries
  // already found.
  for (const fs::directory_iterator end; it != end; it.increment(error)) {
    if (error) break;
    const fs::directory_entry& entry = *it;
    std::error_code kind;
    if (entry.is_symlink(kind)) {
      // A link to a file counts as the file; a link to a folder is not followed (no loops).
      if (!entry.is_directory(kind) && IsAnalysisFileName(PathToUtf8(entry.path().filename()))) {
        found.emplace_back(entry.path(), std::string());
      }
    } else if (entry.is_directory(kind)) {
      SearchFolder(entry.path(), found);
    } else if (IsAnalysisFileName(PathToUtf8(entry.path().filename()))) {
      found.emplace_back(entry.path(), std::string());
    }
  }
  if (error) found.emplace_back(folder, ErrorText(error));
}

std::string LastMessage(const ScriptedUserInterface& ui) {
  // Empty when the run showed no message.
  return ui.Messages().empty() ? std::string() : ui.Messages().back().text;
}

// The sum stays empty until some value is present, so empty, 5 and empty give 5, not 0.
void Add(std::optional<double>& sum, const std::optional<double>& value) {
  if (value) sum = sum.value_or(0) + *value;
}

}  // namespace

bool IsAnalysisFileName(std::string_view path) {
  return EndsWithNoCase(path, ".DMC") || EndsWithNoCase(path, ".RUX");
}

// The path's status follows links. A given file whose name is not an analysis's is skipped without
// an input, and only the files found in a folder are sorted. The given paths keep their order.
std::vector<PortfolioInput> FindPortfolioInputs(std::span<const std::string> paths) {
  std::vector<PortfolioInput> inputs;
  for (const std::string& given : paths) {
    const fs::path path = PathFromUtf8(given);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) {
      inputs.push_back({given, error ? ErrorText(error) : "No such file or directory"});
      continue;
    }
    if (!fs::is_directory(status)) {
      if (IsAnalysisFileName(given)) inputs.push_back({given, {}});
      continue;
    }
    std::vector<std::pair<fs::path, std::string>> found;
    SearchFolder(path, found);
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [file, problem] : found) inputs.push_back({PathToUtf8(file), std::move(problem)});
  }
  return inputs;
}

// The option is tried on scratch units and options. The active language is saved and restored
// around it because ApplyCliOption may change it.
std::string PortfolioOptionProblem(std::string_view key, std::string_view value) {
  UnitSettings units;
  ProgramOptions options;
  const int language = ActiveLanguage();  // LANGUAGE would switch the program's language
  std::string problem = ApplyCliOption(units, options, key, value);
  ApplyProgramLanguage(language);
  return problem;
}

namespace {

// The row of a run of `request` on `state` that ended with `outcome`.
PortfolioRow RowOfRun(const std::string& path, CalcOutcome outcome, const std::string& problem,
                      MainWindow& state, const ScriptedUserInterface& ui, const PortfolioSettings& settings) {
  PortfolioRow row;
  row.file = path;
  row.status = "error";
  if (outcome == CalcOutcome::WrongRequest || outcome == CalcOutcome::Unreadable) {
    row.message = problem;
    return row;
  }
  if (outcome != CalcOutcome::Completed) {
    row.message = LastMessage(ui);
    if (row.message.empty()) row.message = state.CalcError ? "the calculation failed" : "the analysis was not completed";
    return row;
  }
  const ApplicationKind application = state.record.Application;
  row.application = std::string(ApplicationText(application));
  row.project = state.form.Text("QNUM");
  row.company = state.form.Text("Companyfor");
  const PowerResults& results = state.energy.Results;
  const CostValues& costs = state.energy.Costs;
  const ProjectCashFlow flow = ProjectCashFlowOf(ReadSavingsInputs(state), costs);
  row.driveKwh = results.DriveResult.AnnualEnergy;
  row.energyCostSavings = costs.EnergyCostSavings;
  row.otherAnnualSavings = flow.OtherAnnualSavings;
  row.netInvestment = flow.NetInvestment;
  row.paybackYears = SimplePaybackYears(flow.NetInvestment, flow.OtherAnnualSavings + costs.EnergyCostSavings);
  const std::optional<ComparisonSystem> choice = CheckedComparison(state.form);
  if (const std::optional<BaselineSystem> baseline = choice ? BaselineOfChoice(application, *choice) : std::nullopt) {
    const SystemResult& compared = BaselineResult(results, *baseline);
    const BaselineEconomics economics =
        ComputeBaselineEconomics(results.DriveResult, compared, flow, settings.economics);
    row.comparisonSystem = std::string(BaselineSystemKey(*baseline));
    row.comparisonKwh = compared.AnnualEnergy;
    row.kwhSavings = economics.KwhSavings;
    row.co2SavingsT = economics.Co2SavingsT;
  }
  row.status = "ok";
  return row;
}

PortfolioRow ErrorRow(const std::string& path, const std::exception& e) {
  PortfolioRow row;
  row.file = path;
  row.status = "error";
  row.message = e.what();
  return row;
}

CalcRequest RequestFor(const std::string& path, const PortfolioSettings& settings) {
  CalcRequest request;
  request.file = path;
  request.options = settings.options;
  return request;
}

}  // namespace

// Each call makes its own UI and window, and any exception becomes an error row.
PortfolioRow ComputePortfolioRow(const std::string& path, const PortfolioSettings& settings) {
  try {
    const CalcRequest request = RequestFor(path, settings);
    ScriptedUserInterface ui;
    MainWindow state(ui);
    std::string problem;
    const CalcOutcome outcome = ExecuteCalcRequest(request, state, problem);
    return RowOfRun(path, outcome, problem, state, ui, settings);
  } catch (const std::exception& e) {
    return ErrorRow(path, e);
  }
}

// A session prepared as every run begins, kept untouched, and the one the files run in.
struct PortfolioRowMaker::Sessions {
  ScriptedUserInterface preparedUi;
  MainWindow prepared{preparedUi};
  ScriptedUserInterface ui;
  MainWindow session{ui};
};

// The sessions are kept only when preparation completes; otherwise sessions_ stays empty and Row
// opens a session per file.
PortfolioRowMaker::PortfolioRowMaker(const PortfolioSettings& settings) : settings_(settings) {
  try {
    auto sessions = std::make_unique<Sessions>();
    std::string problem;
    if (PrepareCalcSession(RequestFor({}, settings), sessions->prepared, problem) == CalcOutcome::Completed) {
      sessions_ = std::move(sessions);
    }
  } catch (const std::exception&) {
    // Then every file gets a session of its own, which meets the same fault.
  }
}

PortfolioRowMaker::~PortfolioRowMaker() = default;

// The UI is copied first so that LastMessage sees only this file's messages. When CopySession
// fails, the file gets a fresh session instead.
PortfolioRow PortfolioRowMaker::Row(const std::string& path) {
  if (!sessions_) return ComputePortfolioRow(path, settings_);
  try {
    Sessions& s = *sessions_;
    s.ui = s.preparedUi;
    if (!CopySession(s.session, s.prepared)) return ComputePortfolioRow(path, settings_);
    const CalcRequest request = RequestFor(path, settings_);
    std::string problem;
    const CalcOutcome outcome = RunPreparedCalcRequest(request, s.session, problem);
    return RowOfRun(path, outcome, problem, s.session, s.ui, settings_);
  } catch (const std::exception& e) {
    return ErrorRow(path, e);
  }
}

// Error rows are skipped, and the payback is computed only when some row had a net investment.
PortfolioRow PortfolioTotalRow(std::span<const PortfolioRow> rows) {
  PortfolioRow total;
  total.file = "TOTAL";
  for (const PortfolioRow& row : rows) {
    if (row.status != "ok") continue;
    Add(total.driveKwh, row.driveKwh);
    Add(total.comparisonKwh, row.comparisonKwh);
    Add(total.kwhSavings, row.kwhSavings);
    Add(total.energyCostSavings, row.energyCostSavings);
    Add(total.otherAnnualSavings, row.otherAnnualSavings);
    Add(total.netInvestment, row.netInvestment);
    Add(total.co2SavingsT, row.co2SavingsT);
  }
  if (total.netInvestment) {
    total.paybackYears = SimplePaybackYears(
        *total.netInvestment, total.otherAnnualSavings.value_or(0) + total.energyCostSavings.value_or(0));
  }
  return total;
}

bool PortfolioResult::AnyFailed() const {
  return std::any_of(rows.begin(), rows.end(), [](const PortfolioRow& row) { return row.Failed(); });
}

// The rows are sized up front, and fetch_add hands each index to exactly one thread, so each
// thread writes only its own rows. With jobs 0 on 8 cores and 3 inputs, 3 threads run, the caller
// included. An input with a problem becomes an error row without a session.
PortfolioResult ComputePortfolio(std::span<const PortfolioInput> inputs, const PortfolioSettings& settings,
                                 const std::atomic<bool>* cancel, const std::function<void()>& fileDone) {
  PortfolioResult result;
  result.rows.resize(inputs.size());
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stopped{false};
  const auto work = [&] {
    PortfolioRowMaker maker(settings);
    for (;;) {
      if (cancel != nullptr && cancel->load()) {
        stopped = true;
        return;
      }
      const std::size_t i = next.fetch_add(1);
      if (i >= inputs.size()) return;
      PortfolioRow& row = result.rows[i];
      if (inputs[i].problem.empty()) {
        row = maker.Row(inputs[i].path);
      } else {
        row.file = inputs[i].path;
        row.status = "error";
        row.message = "cannot read " + inputs[i].path + ": " + inputs[i].problem;
      }
      if (fileDone) fileDone();
    }
  };
  // At least one job runs, and never more jobs than there are inputs (at least one).
  unsigned jobs = settings.jobs != 0 ? settings.jobs : std::max(1u, std::thread::hardware_concurrency());
  jobs = static_cast<unsigned>(std::min<std::size_t>(jobs, std::max<std::size_t>(inputs.size(), 1)));
  std::vector<std::thread> helpers;
  for (unsigned j = 1; j < jobs; ++j) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // fewer threads then; this one works too
    }
  }
  work();
  for (std::thread& helper : helpers) helper.join();
  // Cancelled when a worker saw the flag, or when the flag is set and indices remain unstarted.
  result.cancelled = stopped.load() || (cancel != nullptr && cancel->load() && next.load() < inputs.size());
  result.total = PortfolioTotalRow(result.rows);
  return result;
}

}  // namespace wattora
