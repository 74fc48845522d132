/*
 * Parses the arguments of the batch command into a request, then runs the portfolio over the files
 * found under the given paths and saves one summary. Parsing stops at the first wrong argument,
 * and nothing is computed after a parse failure. After the run, each failed row is named on err,
 * the summary is saved, and the exit status is derived from the save and the row outcomes.
 */
#include "app/cli/batch_command.h"

#include <charconv>

namespace wattora {
namespace {

constexpr std::string_view kLabel = "wattora-cli batch";
// The largest number --jobs accepts.
constexpr unsigned kMostJobs = 256;

}  // namespace

std::optional<BatchRequest> ParseBatchRequest(std::span<const std::string_view> args, std::ostream& err) {
  BatchRequest request;
  bool optionsEnded = false;
  bool formatGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Any non-empty argument starting with '-' is an option until "--". A path that starts with
    // '-' can therefore only be given after "--". An empty argument counts as a path.
    const bool option = !optionsEnded && !arg.empty() && arg[0] == '-';
    if (!option) {
      request.paths.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // Every option takes the next argument as its value, so an option with nothing after it is
    // refused before its name is checked.
    if (i + 1 >= args.size()) {
      err << kLabel << ": " << arg << " needs a value\n";
      return std::nullopt;
    }
    const std::string_view value = args[++i];
    if (arg == "--option") {
      const std::size_t equals = value.find('=');
      // A name is required, but the value may be empty: "a=" is accepted with an empty text, while
      // "=1" is refused.
      if (equals == std::string_view::npos || equals == 0) {
        err << kLabel << ": --option expects NAME=VALUE, got '" << value << "'\n";
        return std::nullopt;
      }
      const std::string_view key = value.substr(0, equals);
      const std::string_view text = value.substr(equals + 1);
      // The pair is checked here, so the settings only ever hold pairs that passed.
      if (const std::string problem = PortfolioOptionProblem(key, text); !problem.empty()) {
        err << kLabel << ": " << problem << "\n";
        return std::nullopt;
      }
      request.settings.options.emplace_back(key, text);
    } else if (arg == "--economics") {
      if (const std::string problem = ApplyEconomicsAssignment(request.settings.economics, value); !problem.empty()) {
        err << kLabel << ": " << problem << "\n";
        return std::nullopt;
      }
    } else if (arg == "--jobs") {
      unsigned jobs = 0;
      // Refuses a sign, trailing characters, an overflow, 0, and anything above kMostJobs. For
      // example, "-1", "4x" and "300" are all refused, and "08" gives 8.
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), jobs);
      if (error != std::errc() || end != value.data() + value.size() || jobs < 1 || jobs > kMostJobs) {
        err << kLabel << ": --jobs expects a whole number from 1 to " << kMostJobs << "\n";
        return std::nullopt;
      }
      request.settings.jobs = jobs;
    } else if (arg == "--csv" || arg == "--json" || arg == "--xlsx") {
      // A second format option is refused even when it names the same format.
      if (formatGiven) {
        err << kLabel << ": give only one of --csv, --xlsx and --json\n";
        return std::nullopt;
      }
      if (value.empty()) {
        err << kLabel << ": " << arg << " needs a file name\n";
        return std::nullopt;
      }
      formatGiven = true;
      request.format = arg == "--csv"    ? PortfolioFormat::Csv
                       : arg == "--json" ? PortfolioFormat::Json
                                         : PortfolioFormat::Xlsx;
      request.out = std::string(value);
    } else {
      err << kLabel << ": unknown option " << arg << "\n";
      return std::nullopt;
    }
  }
  // These checks run after the loop, so a missing format is reported before missing paths.
  if (!formatGiven) {
    err << kLabel << ": give --csv, --xlsx or --json with the summary's file name\n";
    return std::nullopt;
  }
  if (request.paths.empty()) {
    err << kLabel << ": give at least one file or folder\n";
    return std::nullopt;
  }
  return request;
}

int RunBatchCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  const std::optional<BatchRequest> request = ParseBatchRequest(args, err);
  // Status 2 means nothing was computed or written.
  if (!request) return 2;
  const std::vector<PortfolioInput> inputs = FindPortfolioInputs(request->paths);
  const PortfolioResult result = ComputePortfolio(inputs, request->settings);
  // Failures are listed, but they do not stop the save.
  for (const PortfolioRow& row : result.rows) {
    if (row.Failed()) err << kLabel << ": " << row.file << ": " << row.message << "\n";
  }
  if (!SavePortfolioSummary(result, request->format, request->out)) {
    err << kLabel << ": cannot write " << request->out << "\n";
    return 1;
  }
  out << request->out << '\n';
  // The summary was saved and its path printed, yet any failed row still gives status 1.
  return result.AnyFailed() ? 1 : 0;
}

}  // namespace wattora
