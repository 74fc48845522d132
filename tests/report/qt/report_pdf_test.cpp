// The report as PDF, in the preview and on a printer that is not there, read back with
// poppler's tools.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <regex>
#include <sstream>

#include "analysis/number_notation.h"
#include "app/events.h"
#include "energy/energy_labels.h"
#include "qt/qt_test_app.h"
#include "report/qt/qt_report_device.h"
#include "report/qt/report_preview.h"
#include "report/report_output.h"
#include "report/report_fixture.h"
#include "report_tools.h"
#include "ui/form_language.h"
#include "ui/translation_table.h"

namespace wattora {
namespace {

using testing::LabelledFramePainter;
using testing::MissingInOrder;
using testing::PdfText;
using testing::ReportWindow;
using testing::RunTool;

// A report window whose report is drawn through its own Qt device, which paints each chart as a
// labelled frame so that chart names turn up as text in the PDF. The application member is
// declared before the device because members are initialised in declaration order, so the test
// application exists before the device is built.
struct PdfWindow : ReportWindow {
  QApplication& application = TestApplication();
  QtReportDevice device{nullptr, LabelledFramePainter(state.form.Charts())};
  QTemporaryDir folder;

  explicit PdfWindow(std::string_view example = "fan_office_tower.DMC") : ReportWindow(example) {
    // From here on the window's report commands go through this window's device, which the tests
    // below also reach through `device` to set its hooks.
    state.report.device = &device;
  }

  // Makes the PDF of `report` in memory through the device and saves it under `name` in the
  // window's own temporary folder. The path is returned even when making or saving failed; the
  // non-fatal expectation records that failure, and the tools then read a missing file.
  QString Pdf(const ReportModel& report, const char* name = "report.pdf") {
    const QString path = folder.filePath(QString::fromLatin1(name));
    const std::optional<std::string> pdf = device.MakePdf(report, ExportOptions{report.caption, true});
    EXPECT_TRUE(pdf && SaveFileBytes(PathFromUtf8(path.toStdString()), *pdf));
    return path;
  }
};

// The line of the text that holds `first`, from there on.
std::string LineFrom(const std::string& text, const std::string& first) {
  const std::size_t at = text.find(first);
  if (at == std::string::npos) return {};
  // When no newline follows, npos minus `at` is larger than what remains, and substr stops at the
  // end of the text, so the last line is returned whole.
  return text.substr(at, text.find('\n', at) - at);
}

// Strips spaces only, not tabs or newlines; empty or all-space text gives an empty string, e.g. "
// 12.5 " gives "12.5".
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

TEST(ReportPdf, TheExamplesShowEveryFigureOfTheResultsInReadingOrder) {
  for (const char* example : {"fan_office_tower.DMC", "pump_chilled_water_metric.DMC", "legacy_cooling_pump.RUX"}) {
    SCOPED_TRACE(example);
    PdfWindow w(example);
    w.ToReportStep();
    const ReportModel report = w.Filled();
    const std::string text = PdfText(w.Pdf(report));
    ASSERT_FALSE(text.empty());

    // Every printed line of every block, except the word-wrapped ones, is on the pages.
    for (const PlacedSection& placed : report.Layout()) {
      for (const ReportText& block : placed.section->texts) {
        // Word-wrapped blocks may break their lines differently on the page, and blocks whose box
        // starts at or below the section's printed height are not expected on it.
        if (block.wordWrap || block.box.top >= placed.section->printedHeight) continue;
        for (const std::string& line : block.lines) {
          // An empty needle is found at position 0 of any text, so blank lines would prove
          // nothing.
          if (Trimmed(line).empty()) continue;
          EXPECT_NE(text.find(Trimmed(line)), std::string::npos) << block.name << ": " << line;
        }
      }
    }

    // Each duty-cycle row reads across: flow, share, hours, both energies with their marks.
    std::vector<std::string> rowStarts;
    for (int row = 0; row < kDutySteps; ++row) {
      // Rows whose number field parses to zero or less are not expected, and they are also left
      // out of the reading order checked below.
      if (ParseDisplayNumber(w.state.units, w.state.form.Text(NumericFieldName(10 + row))) <= 0) continue;
      // Row 0 reads "100%", row 3 "70%", down in steps of ten.
      const std::string flow = std::to_string(100 - 10 * row) + "%";
      rowStarts.push_back(flow);
      // The trailing space keeps a "10%" row from matching inside "100% ", because "100% " does
      // not contain "10% ".
      const std::string line = LineFrom(text, flow + " ");
      const std::vector<std::string> figures = {
          w.Label(kStepShareLabels[row]), w.Label(kStepHoursLabels[row]),
          w.Label(kComparisonEnergyLabels[row]) + Trimmed(w.Label(kComparisonMarkLabels[row])),
          w.Label(kDriveEnergyLabels[row]) + Trimmed(w.Label(kDriveMarkLabels[row]))};
      // Each energy is followed by its trimmed mark with no space between, so both must stand
      // together in the row's line.
      EXPECT_EQ(MissingInOrder(line, figures), std::vector<std::string>{}) << line;
    }
    // The totals line must hold the flow, comparison and drive totals in that order.
    EXPECT_EQ(MissingInOrder(LineFrom(text, "Total:"),
                             {w.Label("SYSTEMFLOWTOTAL"), w.Label("COMPARETOTALKWHR"), w.Label("DRIVETOTALKWHR")}),
              std::vector<std::string>{});

    // The pages read from the top: project, data, the rows, totals, savings, payback, the
    // cost details, the charts.
    std::vector<std::string> order = {"Project:", w.state.form.Text("QNUM"), "System Data", "Duty Cycle"};
    // The rows that were kept, in row order, come between the duty-cycle heading and the totals.
    order.insert(order.end(), rowStarts.begin(), rowStarts.end());
    for (const char* figure : {"Total:", "kW-hr/yr savings:", "Annual cost savings:", "Energy Savings"}) order.push_back(figure);
    order.push_back(w.Label("PAYBACKLABEL"));
    // The cost-details heading is expected only when that section is printed.
    if (report.costDetails.Printed()) order.push_back("Initial and Annual Cost Details");
    for (const char* chart : {"Chart DutyChart3", "Chart PowerChart1", "Chart PayBackChart1"}) order.push_back(chart);
    EXPECT_EQ(MissingInOrder(text, order), std::vector<std::string>{});
  }
}

TEST(ReportPdf, LetterPagesWithEmbeddedFontsSizedForTheDevice) {
  PdfWindow w;
  w.ToReportStep();
  const QString pdf = w.Pdf(w.Filled());

  // The run of spaces after "Pages:" matches pdfinfo's padded column.
  const testing::ToolRun info = RunTool(QStringLiteral("pdfinfo"), {pdf});
  EXPECT_NE(info.output.find("612 x 792 pts (letter)"), std::string::npos) << info.output;
  EXPECT_NE(info.output.find("Pages:           3"), std::string::npos) << info.output;

  const testing::ToolRun fonts = RunTool(QStringLiteral("pdffonts"), {pdf});
  std::istringstream lines(fonts.output);
  std::string line;
  int listed = 0;
  // pdffonts prints a column-header line and a dashed rule before the font rows, so these two
  // lines are read and dropped.
  std::getline(lines, line);
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    ++listed;
    EXPECT_NE(line.find(" yes "), std::string::npos) << "not embedded: " << line;
    EXPECT_NE(line.find("LiberationSans"), std::string::npos) << line;
  }
  EXPECT_GE(listed, 2);  // regular and bold

  // The title is designed 27/96 inch (about 20 pt) high; a font scaled twice on this
  // 1200 dpi writer would come out 12.5 times as high.
  const testing::ToolRun boxes =
      RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                            QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
  // This matches the XHTML word boxes of pdftotext -bbox: group 2 is yMin, group 4 is yMax and
  // group 5 is the word, so a height is yMax minus yMin in points.
  const std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(\w+)</word>)re");
  double titleHeight = 0, bodyHeight = 0;
  for (auto it = std::sregex_iterator(boxes.output.begin(), boxes.output.end(), word); it != std::sregex_iterator(); ++it) {
    const double height = std::stod((*it)[4]) - std::stod((*it)[2]);
    // Only the first "Report" and the first "Design" on page 1 are measured.
    if ((*it)[5] == "Report" && titleHeight == 0) titleHeight = height;
    if ((*it)[5] == "Design" && bodyHeight == 0) bodyHeight = height;
  }
  EXPECT_GT(titleHeight, 17);
  EXPECT_LT(titleHeight, 27);
  EXPECT_GT(bodyHeight, 8);
  EXPECT_LT(bodyHeight, 14);
}

TEST(ReportPdf, EveryPageRenders) {
  PdfWindow w;
  w.ToReportStep();
  const ReportModel report = w.Filled();
  const QString pdf = w.Pdf(report);
  const QString prefix = w.folder.filePath(QStringLiteral("page"));
  // At 40 dpi, pdftoppm writes one PNG per page, named from the prefix with the page number.
  const testing::ToolRun run = RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"),
                                                                    QStringLiteral("-png"), pdf, prefix});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  for (int page = 1; page <= report.PageCount(); ++page) {
    const QImage image(prefix + QStringLiteral("-%1.png").arg(page));
    ASSERT_FALSE(image.isNull()) << page;
    EXPECT_EQ(image.size(), QSize(340, 440)) << page;  // 8.5 x 11 inch at 40 dpi
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
      // Pixels with a gray level below 128 count as ink.
      for (int x = 0; x < image.width(); ++x) inked += qGray(image.pixel(x, y)) < 128;
    }
    EXPECT_GT(inked, 500) << "page " << page << " looks empty";
  }
  // With every earlier page present, no image for the page after the last one means the PDF has
  // exactly the report's page count.
  EXPECT_TRUE(QImage(prefix + QStringLiteral("-%1.png").arg(report.PageCount() + 1)).isNull());
}

TEST(ReportPdf, OnlyTheChosenChartsInTheirPlaces) {
  PdfWindow w;
  for (std::string_view box : {"G1", "G2", "G5"}) w.state.form.SetChecked(box, false);
  w.ToReportStep();
  const std::string text = PdfText(w.Pdf(w.Filled()));
  // Both remaining charts must appear, in that order.
  EXPECT_EQ(MissingInOrder(text, {"Chart PowerChart1", "Chart PowerChart2"}), std::vector<std::string>{});
  // Places 1 and 2 share the top row of the chart page.
  EXPECT_NE(LineFrom(text, "Chart PowerChart1").find("Chart PowerChart2"), std::string::npos);
  EXPECT_EQ(text.find("Chart DutyChart3"), std::string::npos);
  EXPECT_EQ(text.find("Chart PayBackChart1"), std::string::npos);
}

TEST(ReportPreview, CaptionPagesAndThumbnailsFollowTheReportAndTheOption) {
  for (bool thumbnails : {false, true}) {
    PdfWindow w;
    w.ToReportStep();
    w.state.options.ShowReportThumbnails = thumbnails;
    QString caption;
    int pages = 0;
    int thumbnailItems = -1;
    QString failure;
    // The print failure reaches this hook instead of the message list, which is checked to stay
    // empty below.
    w.device.printFailed = [&](const QString& text) { failure = text; };
    // The hook receives the preview dialog. The test reads the dialog, then presses the dialog's
    // print button from inside the hook.
    w.device.showPreview = [&](QPrintPreviewDialog& dialog) {
      auto& preview = static_cast<ReportPreviewDialog&>(dialog);
      caption = preview.windowTitle();
      // pageCount is read only after updatePreview has laid out the pages.
      preview.PreviewWidget()->updatePreview();
      pages = preview.PreviewWidget()->pageCount();
      // -1 stands for a dialog without a thumbnail list.
      thumbnailItems = preview.Thumbnails() ? preview.Thumbnails()->count() : -1;
      // Its print button, on a system without printers.
      ASSERT_NE(preview.PrintAction(), nullptr);
      preview.PrintAction()->trigger();
    };
    EXPECT_EQ(Dispatch(w.state, ClickEvent("REPORTVIEW")), "");
    EXPECT_EQ(caption, QString::fromUtf8("KRA\xC2\xAE Wattora"));
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(thumbnailItems, thumbnails ? 3 : -1);
    EXPECT_EQ(failure, QStringLiteral("An error occurred during printing of the report!\nYour default printer might not "
                                      "be available at this time.\nPlease install or select another printer inside the "
                                      "control panel."));
    EXPECT_TRUE(w.ui.Messages().empty());
    EXPECT_FALSE(w.state.ReportBusy);
  }
}

TEST(ReportPrint, WithoutAPrinterPrintingFailsAndPreviewAndExportStillWork) {
  PdfWindow w;
  w.ToReportStep();
  w.ui.Clear();
  // The dialog hook accepts without choosing a queue, so printing goes to whatever printer the
  // system offers.
  w.device.printDialog = [&](QPrinter& printer) {
    // A fresh printer would say A4 in many places: the report sets Letter.
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    return true;
  };
  EXPECT_EQ(Dispatch(w.state, ClickEvent("REPORTPRINT")), "");
  // The failed print shows exactly one message, with key IDS_126.
  ASSERT_EQ(w.ui.Messages().size(), 1u);
  EXPECT_EQ(w.ui.Messages()[0].key, "IDS_126");
  EXPECT_FALSE(w.state.ReportBusy);

  w.ui.Clear();
  bool previewed = false;
  w.device.showPreview = [&](QPrintPreviewDialog&) { previewed = true; };
  EXPECT_EQ(Dispatch(w.state, ClickEvent("REPORTVIEW")), "");
  EXPECT_TRUE(previewed);
  // After the failed print, a PDF export to a name without an extension must still work.
  w.ui.QueueExportChoice(ExportChoice{static_cast<int>(ReportKind::Pdf), false});
  w.ui.QueueFileChoice(w.folder.filePath(QStringLiteral("after-print")).toStdString());
  EXPECT_EQ(Dispatch(w.state, ClickEvent("REPORTEXPORT")), "");
  EXPECT_TRUE(w.ui.Messages().empty());
  // The export adds ".pdf" to the chosen name.
  EXPECT_NE(PdfText(w.folder.filePath(QStringLiteral("after-print.pdf"))).find("KRA Wattora Report"), std::string::npos);
}

}  // namespace
}  // namespace wattora

namespace wattora {
namespace {

// With the German language the PDF reads German: its headings and captions, and no English
// caption of the report form's or the main window's table that German words differently.
TEST(ReportPdf, TheGermanReportReadsGerman) {
  // The language is set before the window is built so that its captions come out German. It is set
  // back to 0 right after the text is made and before any assertion, so that a failure cannot
  // leave later tests in German.
  SetActiveLanguage(1);
  PdfWindow w;
  TranslateFormCaptions(w.state.form, TextTable::MainWindow);
  w.ToReportStep();
  const std::string text = PdfText(w.Pdf(w.Filled()));
  SetActiveLanguage(0);
  ASSERT_FALSE(text.empty());
  for (const char* german : {"KRA Wattora Bericht", "Systemdaten", "Auslegungsdruck:", "Ventilatoranwendung",
                             "Lastprofil", "Anschaffung, Umrichtersystem"}) {
    EXPECT_NE(text.find(german), std::string::npos) << german;
  }
  for (TextTable table : {TextTable::ReportForm, TextTable::MainWindow}) {
    for (const TranslationRow& row : TableRows(table)) {
      // Only the Captions and Strings rows of each table are compared.
      if (row.section != TextSection::Captions && row.section != TextSection::Strings) continue;
      const std::string english = Trimmed(row.cells[kEnglishColumn]);
      // Short words (units, "Fan") may stand inside other words; longer captions may not.
      if (english.size() < 8 || english == Trimmed(row.cells[kGermanColumn])) continue;
      EXPECT_EQ(text.find(english), std::string::npos) << TableFileName(table) << " " << row.key << ": " << english;
    }
  }
}

}  // namespace
}  // namespace wattora
