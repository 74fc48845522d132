// The report of the example fan analysis: filling it, and writing it as PDF (the renderer on
// QPdfWriter, with the five charts), RTF and XLS. The command's wall time from start to written file is measured
// with hyperfine (see the README).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/analysis_commands.h"
#include "app/analysis_steps.h"
#include "app/main_window.h"
#include "app/qt/report_charts.h"
#include "files/file_io.h"
#include "options/memory_settings_store.h"
#include "report/Rep2.h"
#include "report/qt/qt_report_device.h"
#include "report/report_design.h"
#include "report/rtf_writer.h"
#include "report/spreadsheet_layout.h"
#include "report/xls_writer.h"
#include "ui/scripted_user_interface.h"

namespace {

// The platform variable is set before the static QApplication is created on the first call; later
// calls return that same object. argc and argv are static because QApplication keeps references to
// them.
QApplication& Application() {
  static int argc = 1;
  static char name[] = "wattora_report_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(argc, argv);
  return application;
}

// The example fan analysis on the report step.
struct ExampleFan {
  // ui must be declared before state, which is built with a reference to it.
  wattora::ScriptedUserInterface ui;
  wattora::MainWindow state{ui};
  wattora::MemorySettingsStore store;
  ExampleFan() {
    wattora::CreateMainWindow(state);
    state.options.ShowIntroduction = false;
    wattora::OpenNamedAnalysis(state, store, WATTORA_SOURCE_DIR "/examples/fan_office_tower.DMC");
    // Moves the window to the report step, page 5.
    wattora::TabClick(state, 5);
  }
  // Each call builds a new model: created, top filled with a fixed date text, body prepared, then
  // filled for the PDF kind.
  wattora::ReportModel Report() {
    wattora::ReportModel report = wattora::CreateReport();
    wattora::FillReportTop(report, state, "12/11/26");
    wattora::PrepareReportBody(report, state);
    wattora::FillReport(report, state, wattora::ReportKind::Pdf);
    return report;
  }
};

void BM_FillReport(benchmark::State& bench) {
  ExampleFan fan;
  for (auto _ : bench) benchmark::DoNotOptimize(fan.Report());
}
BENCHMARK(BM_FillReport);

void BM_WritePdf(benchmark::State& bench) {
  Application();
  ExampleFan fan;
  // The report is built once, so the loop times only making the PDF and saving it.
  const wattora::ReportModel report = fan.Report();
  // The chart painter draws from fan.state, which must outlive the device.
  wattora::QtReportDevice device(nullptr, wattora::MainWindowChartPainter(fan.state));
  QTemporaryDir folder;
  const std::filesystem::path path = wattora::PathFromUtf8(folder.filePath(QStringLiteral("report.pdf")).toStdString());
  for (auto _ : bench) {
    // Either a missing PDF or a failed save marks the run as failed.
    const std::optional<std::string> pdf = device.MakePdf(report, {report.caption, true});
    if (!pdf || !wattora::SaveFileBytes(path, *pdf)) bench.SkipWithError("PDF not written");
  }
}
BENCHMARK(BM_WritePdf)->Unit(benchmark::kMillisecond);

void BM_WriteRtf(benchmark::State& bench) {
  ExampleFan fan;
  const wattora::ReportModel report = fan.Report();
  for (auto _ : bench) benchmark::DoNotOptimize(wattora::WriteRtf(report, {}));
}
BENCHMARK(BM_WriteRtf);

void BM_WriteXls(benchmark::State& bench) {
  ExampleFan fan;
  wattora::ReportModel report = fan.Report();
  // The report is rearranged once before timing, so the loop measures only the cell layout, in the
  // analysis's units, and the XLS writing.
  wattora::RearrangeForSpreadsheet(report);
  for (auto _ : bench) benchmark::DoNotOptimize(wattora::WriteXls(wattora::LayOutCells(report, fan.state.units)));
}
BENCHMARK(BM_WriteXls);

}  // namespace
