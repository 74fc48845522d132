// A field exit on step 2 followed by the chart views' sync, and by the repaint of the main
// window showing step 2 with its two charts: the chart part of what one edit costs on screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>

#include "app/analysis_steps.h"
#include "default_fan_analysis.h"
#include "app/events.h"
#include "app/main_window.h"
#include "app/qt/Fan.h"
#include "app/recalculate.h"
#include "desktop_bench_app.h"
#include "ui/scripted_user_interface.h"

namespace {

// One application for the benchmarks of this program (desktop_bench.cpp shares it).
QApplication& Application() { return wattora::DesktopBenchApplication(); }

// The default fan analysis on step 2, its charts in the views of a main window that shows it.
struct Step2OnScreen {
  wattora::ScriptedUserInterface ui;
  wattora::MainWindow state{ui};
  wattora::Fan window;
  bool high = false;

  Step2OnScreen() {
    StartDefaultFanAnalysis(state);
    window.BuildPages();
    for (const char* screen : {"MainMenuScreen", "GuideScreen", "GraphsScreen"}) {
      if (auto* widget = window.findChild<QWidget*>(screen)) widget->hide();
    }
    if (auto* steps = window.findChild<QWidget*>("StepsScreen")) steps->show();
    if (auto* pages = window.findChild<QTabWidget*>("CalcPanel")) pages->setCurrentIndex(1);
    window.show();
    window.Charts().SyncAll(state.charts);
    QApplication::processEvents();
  }
  // Leaves the design head with another value each time, so that every curve changes.
  void FieldExit() {
    high = !high;
    wattora::Dispatch(state, wattora::EditEvent("A120", high ? "4.5" : "4.0"));
    wattora::Dispatch(state, wattora::LeaveEvent("A120"));
  }
};

void BM_FieldExit(benchmark::State& bench) {
  Application();
  Step2OnScreen screen;
  for (auto _ : bench) screen.FieldExit();
}
BENCHMARK(BM_FieldExit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FieldExitAndChartSync(benchmark::State& bench) {
  Application();
  Step2OnScreen screen;
  for (auto _ : bench) {
    screen.FieldExit();
    screen.window.Charts().SyncAll(screen.state.charts);
  }
}
BENCHMARK(BM_FieldExitAndChartSync)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FieldExitChartSyncAndRepaint(benchmark::State& bench) {
  Application();
  Step2OnScreen screen;
  for (auto _ : bench) {
    screen.FieldExit();
    screen.window.Charts().SyncAll(screen.state.charts);
    screen.window.repaint();
  }
}
BENCHMARK(BM_FieldExitChartSyncAndRepaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
