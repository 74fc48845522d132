#pragma once
// A portfolio of analyses: every analysis file below some paths, each opened and computed as
// `wattora-cli calc` does (the same answers to every question, nothing written back), one row
// of figures per file and a row of totals.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "energy/economics.h"

namespace wattora {

// One file to compute, or a path that could not be searched (`problem` says why).
struct PortfolioInput {
  std::string path;  // as found: the given path, or a folder's path joined with the names below it
  std::string problem;
};

// True for a name ending in ".DMC" or ".RUX", in any letter case.
bool IsAnalysisFileName(std::string_view path);

// The analysis files of each path in turn: a file stands for itself, a folder for the
// analysis files below it at any depth (links to folders are not followed), sorted by path.
// A file whose name is not an analysis's is skipped; a path that does not exist, or a folder
// that cannot be read, becomes an input with a problem.
std::vector<PortfolioInput> FindPortfolioInputs(std::span<const std::string> paths);

struct PortfolioSettings {
  // The program options of `wattora-cli calc --option`, applied before each file is opened.
  std::vector<std::pair<std::string, std::string>> options;
  EconomicsSettings economics;
  unsigned jobs = 0;  // files computed at once; 0: one per processor core
};

struct PortfolioRow {
  std::string file;
  std::string application;  // "FAN" or "PUMP"
  std::string project;
  std::string company;
  std::string comparisonSystem;  // "constant_volume", "cycling", ...
  std::optional<double> driveKwh;
  std::optional<double> comparisonKwh;
  std::optional<double> kwhSavings;
  std::optional<double> energyCostSavings;
  std::optional<double> otherAnnualSavings;
  std::optional<double> netInvestment;
  std::optional<double> paybackYears;  // none when the drive does not pay back
  std::optional<double> co2SavingsT;
  std::string status;  // "ok" or "error"; empty in the totals row
  std::string message;  // why, for an error

  bool Failed() const { return status == "error"; }
  bool operator==(const PortfolioRow&) const = default;
};

// Opens and computes one file in a session of its own.
PortfolioRow ComputePortfolioRow(const std::string& path, const PortfolioSettings& settings);

// Computes files one after the other in one session, brought back before each file to what a
// new session with the settings' options is: the rows are ComputePortfolioRow's, without the
// cost of making and dropping a session per file. One per thread; `settings` must outlive it.
class PortfolioRowMaker {
 public:
  explicit PortfolioRowMaker(const PortfolioSettings& settings);
  ~PortfolioRowMaker();
  PortfolioRowMaker(const PortfolioRowMaker&) = delete;
  PortfolioRowMaker& operator=(const PortfolioRowMaker&) = delete;

  PortfolioRow Row(const std::string& path);

 private:
  struct Sessions;
  const PortfolioSettings& settings_;
  std::unique_ptr<Sessions> sessions_;  // none when the prepared session cannot be made
};

// The row "TOTAL": the sums of the figures of the ok rows and the payback of the sums.
PortfolioRow PortfolioTotalRow(std::span<const PortfolioRow> rows);

struct PortfolioResult {
  std::vector<PortfolioRow> rows;  // in the order of the inputs
  PortfolioRow total;
  bool cancelled = false;
  bool AnyFailed() const;
};

// Computes every input, `settings.jobs` at a time; the rows come out in the order of the
// inputs whatever the number of jobs. `cancel`, when set, is looked at before each file: once
// it is true no further file is started and the result says it was cancelled. `fileDone` is
// called (from the computing threads) after each file.
PortfolioResult ComputePortfolio(std::span<const PortfolioInput> inputs, const PortfolioSettings& settings,
                                 const std::atomic<bool>* cancel = nullptr,
                                 const std::function<void()>& fileDone = {});

// The problem with a program option (as `wattora-cli calc --option` reads it), or empty.
std::string PortfolioOptionProblem(std::string_view key, std::string_view value);

}  // namespace wattora
