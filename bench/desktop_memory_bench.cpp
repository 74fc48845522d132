// Peak memory of the desktop program after a whole fan analysis in the main window: the steps
// filled in, the duty cycle, the advanced curve, every graph page and the report written as
// PDF. Reported as the process's high-water mark (VmHWM) in MiB; it runs in a program of its
// own so that nothing else raises the mark.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "app/qt/Fan.h"
#include "desktop_bench_app.h"
#include "ui/scripted_user_interface.h"

namespace {

using wattora::ClickEvent;
using wattora::EditEvent;
using wattora::LeaveEvent;

// The process's peak resident memory in KiB; 0 when the system does not say.
long PeakResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

void WholeFanAnalysis(wattora::Fan& window, wattora::ScriptedUserInterface& port, const QString& pdf) {
  window.Dispatch(ClickEvent("NEWFAN"));
  window.Dispatch(EditEvent("QNUM1", "Hall 7"));
  window.Dispatch(ClickEvent("CONTINUE"));
  for (auto [field, text] : {std::pair{"A104", "0.100"}, {"A105", "50.0"}, {"A122", "50.0"},
                             {"A125", "50.0"}, {"A109", "15000"}, {"A120", "4.5"}}) {
    window.Dispatch(EditEvent(field, text));
    window.Dispatch(LeaveEvent(field));
  }
  window.Dispatch(ClickEvent("DUTYCYCLE"));
  window.Dispatch(EditEvent("A112", "10"));
  window.Dispatch(LeaveEvent("A112"));
  window.Dispatch(ClickEvent("GOBACKSTEP2"));
  window.Dispatch(ClickEvent("ADVANCED"));
  window.Dispatch(ClickEvent("HORIZ"));
  window.Dispatch(ClickEvent("GOBACKSTEP2"));
  for (int step = 2; step <= 5; ++step) {
    window.Dispatch(ClickEvent("CONTINUE"));
    QApplication::processEvents();
  }
  for (const char* graphs : {"POWERGRAPHS", "ENERGYGRAPHS", "PAYBACKGRAPH"}) {
    window.Dispatch(ClickEvent(graphs));
    for (int tab = 0; tab < 5; ++tab) {
      window.Dispatch(wattora::TabEvent("GraphControl", tab));
      QApplication::processEvents();
    }
    window.Dispatch(ClickEvent("GOBACKGRAPHS"));
  }
  port.QueueExportChoice(wattora::ExportChoice{2, false});
  port.QueueFileChoice(pdf.toStdString());
  window.Dispatch(ClickEvent("REPORTEXPORT"));
  QApplication::processEvents();
}

void BM_PeakMemoryAfterWholeAnalysis(benchmark::State& bench) {
  wattora::DesktopBenchApplication();
  QTemporaryDir folder;
  for (auto _ : bench) {
    wattora::ScriptedUserInterface port;
    wattora::Fan window(port);
    window.show();
    window.Start({});
    WholeFanAnalysis(window, port, folder.filePath(QStringLiteral("report.pdf")));
    if (window.State().form.Pages("CalcPanel").ActivePage() != 5 ||
        !QFileInfo::exists(folder.filePath(QStringLiteral("report.pdf")))) {
      bench.SkipWithError("the analysis did not reach the report");
      return;
    }
  }
  bench.counters["VmHWM_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
}
BENCHMARK(BM_PeakMemoryAfterWholeAnalysis)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
