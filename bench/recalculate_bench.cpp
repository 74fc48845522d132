// Recalculation of the default fan analysis on the form model, with the heap allocations
// counted over each whole call: with unchanged inputs, with a shaft power that changes on every
// call, and as the user's field exit that leads to it; the power-at-flow stage alone; and the
// comparison of every system with lifetime economics after such an edit.
#include <benchmark/benchmark.h>

#include "counting_allocator.h"
#include "app/analysis_steps.h"
#include "default_fan_analysis.h"
#include "app/events.h"
#include "app/main_window.h"
#include "app/energy_presenter.h"
#include "app/recalculate.h"
#include "app/systems_comparison.h"
#include "ui/scripted_user_interface.h"

namespace {

// The default fan analysis: a new fan analysis with the step-2 defaults typed in.
struct DefaultFan {
  wattora::ScriptedUserInterface ui;
  wattora::MainWindow state{ui};
  DefaultFan() {
    StartDefaultFanAnalysis(state);
  }
};

// Heap allocations per iteration, counted around the calls given to Count.
class AllocationCounter {
 public:
  template <typename F>
  void Count(F&& f) {
    const long before = wattora::bench::AllocationCount();
    f();
    allocations_ += wattora::bench::AllocationCount() - before;
  }
  void Report(benchmark::State& bench) const {
    bench.counters["allocations_per_call"] = benchmark::Counter(
        static_cast<double>(allocations_) / static_cast<double>(bench.iterations()));
  }

 private:
  long allocations_ = 0;
};

void BM_Recalculate(benchmark::State& bench) {
  DefaultFan fan;
  AllocationCounter counter;
  for (auto _ : bench) {
    counter.Count([&] { wattora::Recalculate(fan.state); });
    benchmark::DoNotOptimize(fan.state.energy.Results.DriveResult.InputPower[100]);
  }
  counter.Report(bench);
}
BENCHMARK(BM_Recalculate);

// Every call sees another shaft power, 50 and 40 HP in turn, so that every figure, label and
// chart point that depends on it changes.
void BM_RecalculateNewShaftPower(benchmark::State& bench) {
  DefaultFan fan;
  AllocationCounter counter;
  bool low = false;
  for (auto _ : bench) {
    low = !low;
    fan.state.form.SetText("A122", low ? "40.0" : "50.0");
    counter.Count([&] { wattora::Recalculate(fan.state); });
    benchmark::DoNotOptimize(fan.state.energy.Results.DriveResult.InputPower[100]);
  }
  counter.Report(bench);
}
BENCHMARK(BM_RecalculateNewShaftPower);

// The user's edit as a whole: typing the shaft power and leaving the field (exit check, the
// default curve the new power asks for, the silent system-data check, the recalculation).
void BM_LeaveShaftPowerField(benchmark::State& bench) {
  DefaultFan fan;
  bool low = false;
  for (auto _ : bench) {
    low = !low;
    wattora::Dispatch(fan.state, wattora::EditEvent("A122", low ? "40.0" : "50.0"));
    wattora::Dispatch(fan.state, wattora::LeaveEvent("A122"));
    benchmark::DoNotOptimize(fan.state.energy.Results.DriveResult.InputPower[100]);
  }
}
BENCHMARK(BM_LeaveShaftPowerField);

void BM_ComputePowerAtFlow(benchmark::State& bench) {
  DefaultFan fan;
  AllocationCounter counter;
  for (auto _ : bench) {
    counter.Count([&] { wattora::ComputePowerAtFlow(fan.state); });
    benchmark::DoNotOptimize(fan.state.energy.Results.DriveResult.InputPower[100]);
  }
  counter.Report(bench);
}
BENCHMARK(BM_ComputePowerAtFlow);

// Every system of the application with lifetime economics, after an edit of the shaft power
// has been recalculated: the comparison alone, and the edit's recalculation with it.
void BM_CompareAllSystems(benchmark::State& bench) {
  DefaultFan fan;
  fan.state.economics = wattora::EconomicsSettings{};
  bool low = false;
  for (auto _ : bench) {
    bench.PauseTiming();
    low = !low;
    fan.state.form.SetText("A122", low ? "40.0" : "50.0");
    wattora::Recalculate(fan.state);
    fan.state.economics->Years = low ? 15 : 20;
    bench.ResumeTiming();
    const wattora::SystemsComparison comparison = wattora::CompareAllSystems(fan.state);
    benchmark::DoNotOptimize(comparison.Baselines.front().Economics.IrrPercent);
  }
}
BENCHMARK(BM_CompareAllSystems);

void BM_RecalculateAndCompareNewShaftPower(benchmark::State& bench) {
  DefaultFan fan;
  bool low = false;
  for (auto _ : bench) {
    low = !low;
    fan.state.form.SetText("A122", low ? "40.0" : "50.0");
    wattora::Recalculate(fan.state);
    const wattora::SystemsComparison comparison = wattora::CompareAllSystems(fan.state);
    benchmark::DoNotOptimize(comparison.Baselines.front().Economics.IrrPercent);
  }
}
BENCHMARK(BM_RecalculateAndCompareNewShaftPower);

}  // namespace
