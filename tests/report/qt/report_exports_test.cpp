// The RTF, XLS and XLSX exports read back by LibreOffice and by python3-xlrd.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "app/events.h"
#include "qt/qt_test_app.h"
#include "report/qt/qt_report_device.h"
#include "report/qt/xlsx_writer.h"
#include "report/report_fixture.h"
#include "report/spreadsheet_layout.h"
#include "ui/translation_table.h"
#include "report_tools.h"

namespace wattora {
namespace {

using testing::LabelledFramePainter;
using testing::MissingInOrder;
using testing::ReportWindow;
using testing::RunTool;

// The fan example exported through the export dialog's path in each format, with a
// company logo.
struct Exports : ReportWindow {
  QApplication& application = TestApplication();
  QtReportDevice device{nullptr, LabelledFramePainter(state.form.Charts())};
  QTemporaryDir folder;

  Exports() {
    state.report.device = &device;
    QImage logo(200, 80, QImage::Format_RGB32);
    logo.fill(Qt::darkCyan);
    const QString logoPath = folder.filePath(QStringLiteral("logo.png"));
    EXPECT_TRUE(logo.save(logoPath));
    state.options.LogoFileName = logoPath.toStdString();
    ToReportStep();
  }

  QString Export(ReportKind kind, const char* name) {
    ui.Clear();
    ui.QueueExportChoice(ExportChoice{static_cast<int>(kind), false});
    ui.QueueFileChoice(folder.filePath(QString::fromLatin1(name)).toStdString());
    EXPECT_EQ(Dispatch(state, ClickEvent("REPORTEXPORT")), "");
    EXPECT_TRUE(ui.Messages().empty());
    return folder.filePath(QString::fromLatin1(name));
  }

  // The figures every export must carry, in reading order.
  std::vector<std::string> Figures() const {
    return {Label("OT90H"),           Label("ENC90"),          Label("END90"),           Label("SYSTEMFLOWTOTAL"),
            Label("COMPARETOTALKWHR"), Label("DRIVETOTALKWHR"), Label("ENERGYCOSTSAVINGS"), Label("ENERGYCOSTCOMPARE"),
            Label("PAYBACKLABEL")};
  }
};

std::string ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

TEST(ReportExports, LibreOfficeReadsTheRtfWithItsFiguresAndPictures) {
  Exports e;
  const QString rtf = e.Export(ReportKind::Rtf, "report.rtf");
  const QStringList pdf = testing::LibreOfficeConvert({rtf}, QStringLiteral("pdf"), e.folder.path());
  ASSERT_EQ(pdf.size(), 1) << "LibreOffice wrote no PDF";
  const std::string text = testing::PdfText(pdf[0]);
  EXPECT_EQ(MissingInOrder(text, e.Figures()), std::vector<std::string>{}) << text;
  EXPECT_NE(text.find("Initial and Annual Cost Details"), std::string::npos);

  // Company logo, product logo and the five charts come through as pictures.
  const testing::ToolRun images = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf[0]});
  int pictures = 0;
  std::istringstream lines(images.output);
  for (std::string line; std::getline(lines, line);) pictures += line.find(" image ") != std::string::npos;
  EXPECT_EQ(pictures, 7) << images.output;
  // The RTF export leaves the cost-details frame out: four rectangles on page 1 only.
  const std::string source = ReadAll(rtf);
  std::size_t rectangles = 0;
  for (std::size_t at = source.find("{\\sv 1}}{\\sp{\\sn fFilled}"); at != std::string::npos;
       at = source.find("{\\sv 1}}{\\sp{\\sn fFilled}", at + 1)) {
    ++rectangles;
  }
  EXPECT_EQ(rectangles, 4u);
}

TEST(ReportExports, XlrdFindsTheFiguresAsNumbersInCells) {
  Exports e;
  const QString xls = e.Export(ReportKind::Xls, "report.xls");
  // Each cell as "row,column,type,value"; type 1 is text, 2 a number.
  const char* script =
      "import sys, xlrd\n"
      "book = xlrd.open_workbook(sys.argv[1])\n"
      "sheet = book.sheet_by_index(0)\n"
      "print(book.nsheets, sheet.name)\n"
      "for r in range(sheet.nrows):\n"
      "    for c in range(sheet.ncols):\n"
      "        cell = sheet.cell(r, c)\n"
      "        if cell.ctype in (1, 2): print('%d,%d,%d,%s' % (r, c, cell.ctype, repr(cell.value)))\n";
  const testing::ToolRun run = RunTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), xls});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.output.rfind("1 Report\n", 0), 0u) << run.output;
  // Numbers are numbers: the totals and a cost, as the value behind the shown text.
  for (const char* number : {",2,185501.0\n", ",2,111557.0\n", ",2,5616.0\n", ",2,21500.0\n", ",2,0.115\n"}) {
    EXPECT_NE(run.output.find(number), std::string::npos) << number;
  }
  for (const char* text : {",1,'Inlet Guide Vane System'\n", ",1,'3.05 Years'\n", ",1,'Design Head:'\n"}) {
    EXPECT_NE(run.output.find(text), std::string::npos) << text;
  }
}

TEST(ReportExports, LibreOfficeReadsTheXlsAndTheXlsxAlike) {
  Exports e;
  const QString xls = e.Export(ReportKind::Xls, "sheet97.xls");
  const QString xlsx = e.Export(ReportKind::Xlsx, "sheet07.xlsx");
  const QStringList csv = testing::LibreOfficeConvert({xls, xlsx}, QStringLiteral("csv"), e.folder.path());
  ASSERT_EQ(csv.size(), 2) << "LibreOffice wrote no CSV";
  const std::string fromXls = ReadAll(csv[0]);
  const std::string fromXlsx = ReadAll(csv[1]);
  // The cells show what the report shows: the numbers keep their formats.
  EXPECT_EQ(MissingInOrder(fromXls, e.Figures()), std::vector<std::string>{}) << fromXls;
  EXPECT_EQ(MissingInOrder(fromXlsx, e.Figures()), std::vector<std::string>{}) << fromXlsx;
}

// Collapses runs of spaces, so that a text reads the same however the page spaces it.
std::string SingleSpaced(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') c = ' ';
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

// A person opening either spreadsheet reads every figure and caption without widening a
// column: LibreOffice prints each to PDF, and the pages hold every cell's whole text and no
// "###" of a number wider than its column, in both languages.
TEST(ReportExports, LibreOfficePrintsEveryCellOfBothSpreadsheetsInFull) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language == 1 ? "German" : "English");
    SetActiveLanguage(language);
    Exports e;
    e.state.report.today = [] { return std::string("12/11/26"); };
    // The cells each export holds, as the window shows them when it is started.
    const auto cells = [&e] {
      ReportModel report = e.Filled(ReportKind::Xls);
      RearrangeForSpreadsheet(report);
      return LayOutCells(report, e.state.units);
    };
    const CellSheet sheet97 = cells();
    const QString xls = e.Export(ReportKind::Xls, "printed97.xls");
    const CellSheet sheet07 = cells();
    const QString xlsx = e.Export(ReportKind::Xlsx, "printed07.xlsx");
    SetActiveLanguage(0);
    const QStringList pdfs = testing::LibreOfficeConvert({xls, xlsx}, QStringLiteral("pdf"), e.folder.path());
    ASSERT_EQ(pdfs.size(), 2) << "LibreOffice wrote no PDF";
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(pdfs[i].toStdString());
      const std::string text = testing::PdfText(pdfs[i]);
      const std::string pages = SingleSpaced(text);
      EXPECT_EQ(text.find("###"), std::string::npos) << text;
      for (const SheetCell& cell : (i == 0 ? sheet97 : sheet07).cells) {
        EXPECT_NE(pages.find(SingleSpaced(cell.text)), std::string::npos)
            << "row " << cell.row << " column " << cell.column << ": " << cell.text;
      }
    }
  }
}

// The spreadsheet library is opened on the first XLSX export: when it cannot be, the export
// fails with a message naming it, and an earlier file of that name stays as it was.
TEST(ReportExports, AnXlsxExportWithoutItsLibraryFailsNamingIt) {
  Exports e;
  e.device.xlsxLibrary = "libwattora-absent.so.4";
  const QString path = e.folder.filePath(QStringLiteral("plant.xlsx"));
  {
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("keep me");
  }
  e.ui.Clear();
  e.ui.QueueExportChoice(ExportChoice{static_cast<int>(ReportKind::Xlsx), false});
  e.ui.QueueFileChoice(path.toStdString());
  e.ui.QueueAnswer(Button::Yes);  // replace the earlier file
  EXPECT_EQ(Dispatch(e.state, ClickEvent("REPORTEXPORT")), "");
  ASSERT_EQ(e.ui.Messages().size(), 2u);
  const MessageRequest& failure = e.ui.Messages()[1];
  EXPECT_EQ(failure.type, MessageType::Error);
  EXPECT_EQ(failure.key, "IDS_137");
  EXPECT_EQ(failure.text.rfind("An error occurred exporting the active report!\rThe library that writes XLSX files could "
                               "not be loaded: libwattora-absent.so.4: ",
                               0),
            0u)
      << failure.text;
  EXPECT_EQ(ReadAll(path), "keep me");
  EXPECT_EQ(QDir(e.folder.path()).entryList({QStringLiteral("plant.xlsx*")}, QDir::Files),
            QStringList{QStringLiteral("plant.xlsx")});
  EXPECT_FALSE(e.state.ReportBusy);
}

// A library of that name that lacks one of the functions the export calls is not used.
TEST(ReportExports, AnXlsxLibraryLackingAFunctionIsNamed) {
  std::string problem;
  EXPECT_FALSE(XlsxWorkbookBytes(CellSheet{}, problem, "libm.so.6"));
  EXPECT_NE(problem.find("libm.so.6: the function workbook_new is missing"), std::string::npos) << problem;
}

}  // namespace
}  // namespace wattora
