// The desktop program as a person meets it: start-up until the main window is shown, beside an
// empty Qt window shown in the same run, and a field exit on step 2 until every widget of the
// window (labels, fields, charts) shows the new results and the window has been repainted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <memory>

#include "app/qt/Fan.h"
#include "app/qt/Loadscr.h"
#include "desktop_bench_app.h"
#include "ui/scripted_user_interface.h"

namespace {

using wattora::DesktopBenchApplication;

void BM_EmptyWindowShown(benchmark::State& bench) {
  DesktopBenchApplication();
  for (auto _ : bench) {
    QMainWindow window;
    window.resize(790, 522);
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.isVisible());
  }
}
BENCHMARK(BM_EmptyWindowShown)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What the program's entry does: the splash, the main window built and shown, the options
// read, the main menu on screen.
void BM_StartUpUntilMainWindowShown(benchmark::State& bench) {
  DesktopBenchApplication();
  for (auto _ : bench) {
    auto splash = std::make_unique<wattora::Loadscr>();
    splash->show();
    QApplication::processEvents();
    wattora::Fan window;
    window.show();
    splash.reset();
    window.Start({});
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.isVisible());
  }
}
BENCHMARK(BM_StartUpUntilMainWindowShown)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The first step page a person opens: the pages are laid out, bound and filled then (the main
// window opens without them), and the window repainted.
void BM_FirstStepPageShown(benchmark::State& bench) {
  DesktopBenchApplication();
  for (auto _ : bench) {
    bench.PauseTiming();
    wattora::ScriptedUserInterface port;
    auto window = std::make_unique<wattora::Fan>(port);
    window->show();
    window->Start({});
    QApplication::processEvents();
    bench.ResumeTiming();
    window->Dispatch(wattora::ClickEvent("NEWFAN"));
    window->repaint();
    bench.PauseTiming();
    window.reset();
    bench.ResumeTiming();
  }
}
BENCHMARK(BM_FirstStepPageShown)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Whole programs, from their start to the end of their first turn of the event loop with the
// window shown: the desktop program (its "--quit" smoke test) beside an empty Qt window.
void RunProgram(benchmark::State& bench, const QString& program, const QStringList& arguments) {
  DesktopBenchApplication();  // the temporary home that the programs inherit
  for (auto _ : bench) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
      bench.SkipWithError("the program did not end well");
      return;
    }
  }
}

void BM_EmptyWindowProgram(benchmark::State& bench) {
  RunProgram(bench, QStringLiteral(WATTORA_EMPTY_WINDOW_PROGRAM), {});
}
BENCHMARK(BM_EmptyWindowProgram)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DesktopProgramUntilShown(benchmark::State& bench) {
  RunProgram(bench, QStringLiteral(WATTORA_DESKTOP_PROGRAM), {QStringLiteral("--quit")});
}
BENCHMARK(BM_DesktopProgramUntilShown)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A fan analysis on step 2 of a shown main window.
struct Step2Shown {
  wattora::ScriptedUserInterface port;
  wattora::Fan window{port};
  bool high = false;

  Step2Shown() {
    window.show();
    window.Start({});
    window.Dispatch(wattora::ClickEvent("NEWFAN"));
    window.Dispatch(wattora::ClickEvent("CONTINUE"));
    for (auto [field, text] : {std::pair{"A104", "0.100"}, {"A105", "50.0"}, {"A122", "50.0"},
                               {"A125", "50.0"}, {"A109", "15000"}}) {
      window.Dispatch(wattora::EditEvent(field, text));
      window.Dispatch(wattora::LeaveEvent(field));
    }
    QApplication::processEvents();
  }
  // The design head with another value each time, so that every result and curve changes;
  // typed, left, copied into the widgets and painted.
  void FieldExit() {
    high = !high;
    window.Dispatch(wattora::EditEvent("A120", high ? "4.5" : "4.0"));
    window.Dispatch(wattora::LeaveEvent("A120"));
    window.repaint();
  }
};

void BM_Step2FieldExitUntilShown(benchmark::State& bench) {
  DesktopBenchApplication();
  Step2Shown screen;
  if (screen.window.State().form.Pages("CalcPanel").ActivePage() != 1) {
    bench.SkipWithError("not on step 2");
    return;
  }
  for (auto _ : bench) screen.FieldExit();
}
BENCHMARK(BM_Step2FieldExitUntilShown)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
