// Reading and loading the example fan analysis, and writing it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/main_window.h"
#include "app/analysis_commands.h"
#include "app/analysis_file_session.h"
#include "files/analysis_file_writer.h"
#include "options/memory_settings_store.h"
#include "ui/scripted_user_interface.h"

namespace {

// The example analysis is read from the source tree on every open, so these timings include
// reading the file from disk.
const std::string kExample = std::string(WATTORA_SOURCE_DIR) + "/examples/fan_office_tower.DMC";

// Members are built in order: ui first, then state holding ui, then store; the main window is set
// up only after all three exist.
struct Window {
  wattora::ScriptedUserInterface ui;
  wattora::MainWindow state{ui};
  wattora::MemorySettingsStore store;
  Window() { wattora::CreateMainWindow(state); }
};

void BM_OpenExampleFanFile(benchmark::State& bench) {
  Window w;
  for (auto _ : bench) {
    w.state.record.Modified = false;  // no save question between the opens
    // Each iteration reopens the same file into the same window, so every run after the first
    // replaces a loaded analysis. A failed open reports an error but the loop keeps going.
    const auto outcome = wattora::OpenNamedAnalysis(w.state, w.store, kExample);
    if (outcome != wattora::OpenOutcome::Loaded) bench.SkipWithError("example did not load");
  }
}
BENCHMARK(BM_OpenExampleFanFile);

void BM_FormatExampleFanFile(benchmark::State& bench) {
  Window w;
  wattora::OpenNamedAnalysis(w.state, w.store, kExample);
  for (auto _ : bench) {
    // Only building the document and formatting it are timed. The date text is fixed, so the
    // output does not depend on the day of the run.
    std::string text = wattora::FormatAnalysisFile(wattora::DocumentOfAnalysis(w.state), "12/11/26");
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FormatExampleFanFile);

void BM_WriteExampleFanFile(benchmark::State& bench) {
  Window w;
  wattora::OpenNamedAnalysis(w.state, w.store, kExample);
  // Every iteration overwrites this one file, which is removed once after the loop.
  const std::string path =
      (std::filesystem::temp_directory_path() / "wattora_bench_fan.DMC").string();
  for (auto _ : bench) {
    if (!wattora::WriteAnalysisFile(wattora::DocumentOfAnalysis(w.state), path, wattora::ShortDateText())) bench.SkipWithError("write failed");
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_WriteExampleFanFile);

}  // namespace
