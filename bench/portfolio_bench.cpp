// A portfolio of 10,000 generated analysis files summed up as CSV, beside one `wattora-cli calc`
// process per file: the wall time of the whole summary and the time per file of each.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/analysis_generator.h"
#include "app/batch/portfolio.h"
#include "app/batch/portfolio_output.h"
#include "app/main_window.h"
#include "files/file_io.h"
#include "ui/scripted_user_interface.h"

// Passed to posix_spawn so each child process gets this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 10000;
// Each of the 10,000 files is a copy of distinct analysis i % distinct.size(), so generation work
// stays small whatever the portfolio size.
constexpr int kDistinctAnalyses = 400;  // copied in turn into the rest of the portfolio

// 10,000 analysis files in 100 folders: random analyses as the program saves them.
class GeneratedPortfolio {
 public:
  GeneratedPortfolio() {
    std::random_device seed;
    // A random number in the folder name gives each construction its own root under the temporary
    // directory.
    root_ = fs::temp_directory_path() / ("wattora-portfolio-bench-" + std::to_string(seed()));
    fs::create_directories(root_);
    // Uses a fixed seed.
    wattora::testing::AnalysisGenerator generator(2026);
    std::vector<fs::path> distinct;
    // Stops after 400 saved files or 8,000 attempts, whichever comes first. Attempts whose save
    // left no file are dropped, and the problem text is not looked at.
    for (int n = 0; static_cast<int>(distinct.size()) < kDistinctAnalyses && n < 20 * kDistinctAnalyses; ++n) {
      wattora::CalcRequest request = generator.Next();
      const fs::path path = root_ / ("distinct" + std::to_string(n) + ".DMC");
      request.saveAs = wattora::PathToUtf8(path);
      request.page = 0;
      // A fresh interface and window for each request, so no state carries from one analysis into
      // the next.
      wattora::ScriptedUserInterface ui;
      wattora::MainWindow state(ui);
      std::string problem;
      wattora::ExecuteCalcRequest(request, state, problem);
      if (fs::exists(path)) distinct.push_back(path);
    }
    for (int i = 0; i < kFiles; ++i) {
      // i % 100 spreads the files over 100 folders of 100 each. For example, i = 1234 goes to
      // site34/unit1234.DMC and, with 400 distinct files, is a copy of distinct34.
      const fs::path folder = root_ / ("site" + std::to_string(i % 100));
      fs::create_directories(folder);
      const fs::path file = folder / ("unit" + std::to_string(i) + ".DMC");
      fs::copy_file(distinct.at(static_cast<std::size_t>(i) % distinct.size()), file);
      files_.push_back(wattora::PathToUtf8(file));
    }
    // Only the copies stay under the root, so the portfolio search finds exactly kFiles analysis
    // files.
    for (const fs::path& path : distinct) fs::remove(path);
  }
  ~GeneratedPortfolio() {
    // Uses the error_code overload so a failed cleanup cannot throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  std::string Root() const { return wattora::PathToUtf8(root_); }
  const std::vector<std::string>& Files() const { return files_; }

 private:
  fs::path root_;
  std::vector<std::string> files_;
};

const GeneratedPortfolio& Portfolio() {
  // Built on the first call and shared by both benchmarks. It is destroyed at exit, which removes
  // the whole tree.
  static const GeneratedPortfolio portfolio;
  return portfolio;
}

// The files found, computed on every core and written as CSV.
void BM_PortfolioOf10000FilesToCsv(benchmark::State& bench) {
  const GeneratedPortfolio& portfolio = Portfolio();
  const std::string out = portfolio.Root() + "/summary.csv";
  const std::vector<std::string> paths = {portfolio.Root()};
  for (auto _ : bench) {
    // Searching, computing and saving are all timed. A row count other than 10,000, or a failed
    // save, stops the benchmark.
    const std::vector<wattora::PortfolioInput> inputs = wattora::FindPortfolioInputs(paths);
    const wattora::PortfolioResult result = wattora::ComputePortfolio(inputs, {});
    if (result.rows.size() != static_cast<std::size_t>(kFiles) ||
        !wattora::SavePortfolioSummary(result, wattora::PortfolioFormat::Csv, out)) {
      bench.SkipWithError("the summary was not written");
      return;
    }
  }
  // kIsIterationInvariantRate with kInvert turns the counter into time per file. For example, a 2
  // s iteration gives 2 / 10,000 = 0.2 ms per file.
  bench.counters["per_file"] =
      benchmark::Counter(kFiles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PortfolioOf10000FilesToCsv)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One `wattora-cli calc FILE` process per file, one after the other, for 100 of the files.
void BM_CalcProcessPerFile(benchmark::State& bench) {
  const GeneratedPortfolio& portfolio = Portfolio();
  constexpr int kRuns = 100;
  // Kept as mutable strings because posix_spawn takes char* arguments.
  std::string program = WATTORA_CLI_PROGRAM;
  std::string calc = "calc";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's stdout and stderr go to /dev/null, so console output is not part of the timing.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  for (auto _ : bench) {
    for (int i = 0; i < kRuns; ++i) {
      // Stepping by 97 spreads the 100 runs over the portfolio: i = 1 picks file 97, i = 2 picks
      // 194, and i = 99 picks 9,603.
      std::string file = portfolio.Files()[static_cast<std::size_t>(i) * 97 % portfolio.Files().size()];
      char* argv[] = {program.data(), calc.data(), file.data(), nullptr};
      pid_t pid = 0;
      int status = 0;
      // A run counts as good when the child ends normally, whatever its exit code.
      if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0 ||
          waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        bench.SkipWithError("wattora-cli calc did not run");
        break;
      }
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  // As above, this reports wall time per process: iteration time divided by 100.
  bench.counters["per_file"] =
      benchmark::Counter(kRuns, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CalcProcessPerFile)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
