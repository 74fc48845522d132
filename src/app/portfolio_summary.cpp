/*
 * Builds the Portfolio Summary command on the batch portfolio code. PortfolioSummaryCommand runs
 * the dialog, checks the choices, calls RunPortfolioSummary and shows one message for the outcome
 * before opening the written file. The output name is resolved through PortfolioOutputPath, and
 * PortfolioFormatOf picks the writer from its ending. The progress work captures locals by
 * reference, and its result is read only after RunWithProgress returns.
 */
#include "app/portfolio_summary.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "ui/messages.h"

namespace wattora {
namespace {

std::string Text(std::string_view key) { return std::string(Message(TextTable::Portfolio, key)); }

// Lowers letters byte by byte; the cast to unsigned char keeps bytes above 127 from reaching
// tolower as negative values.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return lower;
}

// The text with "%1", "%2", ... replaced by the values in turn.
std::string Filled(std::string text, std::initializer_list<int> values) {
  // Each mark is replaced at its first occurrence only, and a missing mark is skipped while the
  // counter still advances; {3, 12} on "%1 of %2 files" gives "3 of 12 files".
  int number = 1;
  for (const int value : values) {
    const std::string mark = "%" + std::to_string(number++);
    if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), std::to_string(value));
  }
  return text;
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<PortfolioFormat> PortfolioFormatOf(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, PortfolioFormat>, 3> kEndings = {{
      {".csv", PortfolioFormat::Csv},
      {".xlsx", PortfolioFormat::Xlsx},
      {".json", PortfolioFormat::Json},
  }};
  const std::string lower = Lower(Trimmed(path));
  // Only the part after the last forward or back slash is checked, so "a.csv/b" is not taken as a
  // CSV name.
  const std::size_t slash = lower.find_last_of("/\\");
  const std::string_view name = std::string_view(lower).substr(slash == std::string::npos ? 0 : slash + 1);
  for (const auto& [ending, format] : kEndings) {
    // A name that is only the ending (".csv") names no file.
    if (name.size() > ending.size() && name.ends_with(ending)) return format;
  }
  return std::nullopt;
}

std::string PortfolioOutputPath(std::string_view path) {
  const std::string_view name = Trimmed(path);
  if (name.empty()) return {};
  if (PortfolioFormatOf(name)) return std::string(name);
  // The trimmed name keeps its own letter case; "sum.txt" becomes "sum.txt.csv", and ".csv" alone
  // becomes ".csv.csv".
  return std::string(name) + ".csv";
}

void AddPortfolioInputs(std::vector<std::string>& inputs, std::span<const std::string> added) {
  for (const std::string& path : added) {
    // Empty paths and exact, case-sensitive duplicates are skipped; a path repeated within added
    // is kept once because inputs grows as it goes.
    if (path.empty() || std::find(inputs.begin(), inputs.end(), path) != inputs.end()) continue;
    inputs.push_back(path);
  }
}

bool PortfolioChoicesComplete(const PortfolioChoices& choices) {
  return !choices.inputs.empty() && !PortfolioOutputPath(choices.output).empty();
}

std::string PortfolioProgressText(int done, int total) { return Filled(Text("IDS_11"), {done, total}); }

PortfolioDialogRequest PortfolioDialogRequestFor() {
  PortfolioDialogRequest request;
  request.files.title = Text("IDS_1");
  request.files.filter = Text("IDS_2");
  request.folder.title = Text("IDS_3");
  request.output.title = Text("IDS_4");
  request.output.filter = Text("IDS_5");
  request.output.defaultExtension = "csv";
  request.helpTopic = std::string(kPortfolioHelpTopic);
  request.outputPath = [](const std::string& typed) { return PortfolioOutputPath(typed); };
  return request;
}

PortfolioRunResult RunPortfolioSummary(UserInterface& ui, const PortfolioChoices& choices,
                                       const PortfolioSettings& settings) {
  PortfolioRunResult run;
  run.output = PortfolioOutputPath(choices.output);
  const std::optional<PortfolioFormat> format = PortfolioFormatOf(run.output);
  const std::vector<PortfolioInput> inputs = FindPortfolioInputs(choices.inputs);
  // With no input found or no known format the run returns the default NothingFound outcome with
  // files and failed at zero.
  if (inputs.empty() || !format) return run;

  const int total = static_cast<int>(inputs.size());
  PortfolioResult result;
  ProgressTask task;
  task.title = Text("IDS_10");
  task.cancelCaption = Text("IDS_12");
  task.steps = total;
  // The line is made on the window's side, in the language active there.
  task.text = [total](int done) { return PortfolioProgressText(done, total); };
  // The work passes the cancel flag and the step callback on to ComputePortfolio and stores into
  // result, which is captured by reference.
  task.work = [&](const std::atomic<bool>& cancel, const std::function<void()>& stepDone) {
    result = ComputePortfolio(inputs, settings, &cancel, stepDone);
  };
  const bool completed = ui.RunWithProgress(task);
  // A cancel counts either way: the progress window reporting not completed, or the computation
  // marking its result cancelled.
  if (!completed || result.cancelled) {
    run.outcome = PortfolioRunOutcome::Cancelled;
    return run;
  }
  // files counts the inputs found; failed counts the rows whose Failed() is true.
  run.files = total;
  run.failed = static_cast<int>(std::count_if(result.rows.begin(), result.rows.end(),
                                              [](const PortfolioRow& row) { return row.Failed(); }));
  run.outcome = SavePortfolioSummary(result, *format, run.output) ? PortfolioRunOutcome::Written
                                                                  : PortfolioRunOutcome::NotWritten;
  return run;
}

void PortfolioSummaryCommand(MainWindow& window) {
  const std::optional<PortfolioChoices> choices = window.ui.ShowPortfolioDialog(PortfolioDialogRequestFor());
  if (!choices || !PortfolioChoicesComplete(*choices)) return;
  PortfolioSettings settings;
  settings.economics = window.options.EconomicsDefaults;
  const PortfolioRunResult run = RunPortfolioSummary(window.ui, *choices, settings);
  switch (run.outcome) {
    case PortfolioRunOutcome::Cancelled: return;
    case PortfolioRunOutcome::NothingFound:
      ShowMessage(window.ui, TextTable::Portfolio, MessageType::Information, "IDS_20", {Button::OK});
      return;
    case PortfolioRunOutcome::NotWritten:
      Ask(window.ui, MessageType::Error, Text("IDS_21") + run.output, {Button::OK}, "IDS_21");
      return;
    case PortfolioRunOutcome::Written: break;
  }
  // Failed rows only bring a warning after the file is written; the file is still opened.
  if (run.failed > 0) {
    Ask(window.ui, MessageType::Warning, Filled(Text("IDS_22"), {run.failed, run.files}), {Button::OK}, "IDS_22");
  }
  // When the desktop cannot open the file, the message gives its path.
  if (!window.ui.OpenDocument(run.output)) {
    Ask(window.ui, MessageType::Information, Text("IDS_23") + run.output, {Button::OK}, "IDS_23");
  }
}

}  // namespace wattora
