// Renders the report's pages, its preview window and its dialogs to PNG files for review:
//   xvfb-run -a build/bin/wattora_report_shots /tmp/shots-report [LANGUAGE]   (1: German)
// The charts are the main window's, drawn as the desktop program draws them.
#include <QApplication>
#include <QDir>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <iostream>

#include "app/analysis_commands.h"
#include "app/analysis_steps.h"
#include "app/cli/cli_actions.h"
#include "app/main_window.h"
#include "app/qt/report_charts.h"
#include "files/file_io.h"
#include "options/memory_settings_store.h"
#include "report/Rep2.h"
#include "report/qt/ExportIt.h"
#include "report/qt/mailit.h"
#include "report/qt/qt_report_device.h"
#include "report/qt/report_painter.h"
#include "report/qt/report_preview.h"
#include "report/report_design.h"
#include "options/setup_settings.h"
#include "ui/form_language.h"
#include "ui/scripted_user_interface.h"
#include <cstdlib>

namespace {

using namespace wattora;

// A main window driven by a scripted user interface with an in-memory settings store. It opens one
// example analysis from the source examples folder and fills in sample company and preparer lines
// for the report's heading.
struct Example {
  ScriptedUserInterface ui;
  MainWindow state{ui};
  MemorySettingsStore store;
  explicit Example(const char* file) {
    CreateMainWindow(state);
    TranslateFormCaptions(state.form, TextTable::MainWindow);
    state.options.ShowIntroduction = false;
    OpenNamedAnalysis(state, store, std::string(WATTORA_SOURCE_EXAMPLES) + "/" + file);
    state.options.CompanyInfo = {"Norvane Drives Inc.", "1200 Industrial Way", "Springfield, OH 45501"};
    state.options.PreparedBy = {"Sam Ortiz", "Application Engineer", "sam.ortiz@norvane.example"};
  }
  // Goes to tab 5, then builds the report in order: the top with a fixed date so the pictures do
  // not change from run to run, the body, and the fill for the Preview kind.
  ReportModel Report() {
    TabClick(state, 5);
    ReportModel report = CreateReport();
    FillReportTop(report, state, "12/11/2026");
    PrepareReportBody(report, state);
    FillReport(report, state, ReportKind::Preview);
    return report;
  }
};

// Saves one PNG per page as "<name>-pageN.png", numbered from 1, and prints each path.
void SavePages(const ReportModel& report, const ChartPainter& charts, const QDir& folder, const QString& name) {
  for (int page = 0; page < report.PageCount(); ++page) {
    const QString file = folder.filePath(QStringLiteral("%1-page%2.png").arg(name).arg(page + 1));
    RenderReportPage(report, page, 850, charts).save(file);
    std::cout << file.toStdString() << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Without a first argument the pictures go to the default folder, which is created if it is
  // missing.
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/shots-report"));
  folder.mkpath(QStringLiteral("."));
  // The optional second argument is the language number; atoi gives 0 for text that is not a
  // number.
  if (argc > 2) ApplyProgramLanguage(std::atoi(argv[2]));

  Example fan("fan_office_tower.DMC");
  // The fan charts and report are kept because the preview and the PDF below use them again.
  const ChartPainter fanCharts = MainWindowChartPainter(fan.state);
  const ReportModel fanReport = fan.Report();
  SavePages(fanReport, fanCharts, folder, QStringLiteral("fan"));

  Example pump("pump_chilled_water_metric.DMC");
  SavePages(pump.Report(), MainWindowChartPainter(pump.state), folder, QStringLiteral("pump"));

  // No drive cost and no other costs: the savings box stays empty and the cost page is left out.
  Example bare("fan_office_tower.DMC");
  // Every numbered field from 26 to 43 is set to zero.
  for (int number = 26; number <= 43; ++number) SetComponentText(bare.state, NumericFieldName(number), "0");
  SetComponentText(bare.state, "A109", "0");
  SavePages(bare.Report(), MainWindowChartPainter(bare.state), folder, QStringLiteral("bare"));

  // A high-resolution printer with PDF output and the report's page layout lets the preview run
  // with no printer installed.
  QPrinter layout(QPrinter::HighResolution);
  layout.setOutputFormat(QPrinter::PdfFormat);
  layout.setPageLayout(ReportPageLayout());
  ReportPreviewDialog preview(fanReport, fanCharts, true, {}, &layout);
  preview.show();
  preview.PreviewWidget()->updatePreview();
  // Processing events lets the dialog lay out and paint before it is grabbed.
  application.processEvents();
  preview.grab().save(folder.filePath(QStringLiteral("preview.png")));

  ExportIt exportDialog({}, {});
  exportDialog.show();
  application.processEvents();
  exportDialog.grab().save(folder.filePath(QStringLiteral("export-dialog.png")));

  MailDraft draft{"d.whitfield@harborpoint.example", "KRA\xC2\xAE Wattora Report", "", ""};
  MailIt mailDialog(draft, {});
  mailDialog.show();
  application.processEvents();
  mailDialog.grab().save(folder.filePath(QStringLiteral("mail-dialog.png")));
  // The report as the PDF export writes it, to read back with pdftotext.
  QtReportDevice device(nullptr, fanCharts);
  // The PDF file is written only when the device made one.
  if (const auto pdf = device.MakePdf(fanReport, ExportOptions{fanReport.caption, true})) {
    SaveFileBytes(PathFromUtf8(folder.filePath(QStringLiteral("fan-report.pdf")).toStdString()), *pdf);
  }
  // The folder is printed last, after every file path.
  std::cout << folder.path().toStdString() << '\n';
  return 0;
}
