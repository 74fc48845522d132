// The writers that need no toolkit: RTF text escaping and pictures, the numbers of the
// spreadsheet cells, the cell layout, and the compound file around the XLS workbook.
#include <gtest/gtest.h>

#include <cstring>

#include "analysis/number_notation.h"
#include "report/compound_file.h"
#include "report/report_design.h"
#include "report/rtf_writer.h"
#include "report/spreadsheet_layout.h"
#include "report/xls_writer.h"
#include "test_support.h"

namespace wattora {
namespace {

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(RtfWriter, EveryTextIsEscapedAndCharactersBeyondAsciiAreUnicodeEscapes) {
  struct Case {
    const char* text;
    const char* rtf;
  } cases[] = {
      {"plain 123", "plain 123"},
      {"a\\b{c}", "a\\\\b\\{c\\}"},
      {"{\\rtf1 injected}\\par", "\\{\\\\rtf1 injected\\}\\\\par"},
      {"Z\xC3\xBCrich", "Z\\u252?rich"},
      {"\xE2\x82\xAC 5", "\\u8364? 5"},
      {"\xEF\xBC\x81", "\\u-255?"},                  // U+FF01 is above 32767: a negative number
      {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},  // beyond the 16-bit plane: two surrogates
      {"tab\there", "tab here"},
  };
  for (const Case& c : cases) EXPECT_EQ(RtfEscaped(c.text), c.rtf) << c.text;
}

TEST(RtfWriter, PicturesAreEmbeddedWhereTheSourceGivesThem) {
  testing::TestWindow w;  // installs the message texts the design reads
  ReportModel report = CreateReport();
  report.title.Text("ProjectName").SetText("Plant {7}");
  report.charts.Picture(ChartPlaceName(1)).source = "DutyChart3";
  report.charts.Picture(ChartPlaceName(2)).source = "PowerChart1";
  std::vector<std::string> asked;
  const std::string rtf = WriteRtf(report, [&](const ReportPicture& picture) -> std::optional<PictureData> {
    asked.push_back(picture.source);
    if (picture.source == "PowerChart1") return std::nullopt;
    return PictureData{std::string("\x89PNG\x01\xFF", 6), 4, 3};
  });
  EXPECT_EQ(asked, (std::vector<std::string>{"product", "DutyChart3", "PowerChart1"}));
  EXPECT_EQ(Count(rtf, "{\\pict\\pngblip\\picw4\\pich3"), 2u);
  EXPECT_NE(rtf.find("89504e4701ff"), std::string::npos);
  EXPECT_NE(rtf.find("Plant \\{7\\}"), std::string::npos);
  EXPECT_EQ(rtf.find("Plant {7}"), std::string::npos);
  // Three pages: the cost details and the charts each begin a page.
  EXPECT_EQ(Count(rtf, "\\page"), 2u);
  EXPECT_EQ(Count(rtf, "{"), Count(rtf, "}") + Count(rtf, "\\{") - Count(rtf, "\\}"));
}

TEST(SpreadsheetLayout, TextsThatShowNumbersBecomeNumbersWithAFormatThatShowsThemAlike) {
  UnitSettings units;
  ApplyNumberNotation(units, 1);
  struct Case {
    const char* text;
    bool number;
    double value;
    const char* format;
  } cases[] = {
      {"8,760", true, 8760, "#,##0"},
      {"23", true, 23, "#,##0"},
      {"$ 21,500", true, 21500, "\"$ \"#,##0"},
      {"$ -2,000", true, -2000, "\"$ \"#,##0"},
      {"0.115", true, 0.115, "#,##0.000"},
      {"15000", true, 15000, "0"},
      {"1,234,567.5", true, 1234567.5, "#,##0.0"},
      {"3.05 Years", false, 0, ""},
      {"90%", false, 0, ""},
      {"12,34", false, 0, ""},
      {"1,2345", false, 0, ""},
      {"7,630*", false, 0, ""},
      {"$/HP 0", false, 0, ""},
      {"X75.0HP", false, 0, ""},
      {"", false, 0, ""},
      {"$ ", false, 0, ""},
  };
  for (const Case& c : cases) {
    const std::optional<NumberReading> reading = ReadReportNumber(c.text, units);
    ASSERT_EQ(reading.has_value(), c.number) << c.text;
    if (!reading) continue;
    EXPECT_DOUBLE_EQ(reading->value, c.value) << c.text;
    EXPECT_EQ(reading->format, c.format) << c.text;
  }
  ApplyNumberNotation(units, 2);
  const std::optional<NumberReading> european = ReadReportNumber("1.234,56", units);
  ASSERT_TRUE(european.has_value());
  EXPECT_DOUBLE_EQ(european->value, 1234.56);
  EXPECT_EQ(european->format, "#,##0.00");
}

TEST(SpreadsheetLayout, LinesGoToTheRowOfTheirHeightAndTheColumnOfTheirLeftEdge) {
  testing::TestWindow w;
  UnitSettings units;
  ReportModel report = CreateReport();
  report.costDetails.printedHeight = 0;
  report.charts.printedHeight = 0;
  ReportSection& title = report.title;
  title.texts.clear();
  title.texts.push_back(ReportText{"A", {8, 411, 0, 0}, TextAlign::Left, 13, false, false, false, 0, {"Head:", "Static:"}});
  title.texts.push_back(ReportText{"B", {136, 412, 106, 0}, TextAlign::Right, 13, true, false, false, 0, {"4 in wg", "1,200"}});
  title.texts.push_back(ReportText{"C", {137, 428, 0, 0}, TextAlign::Left, 13, false, false, false, 0, {"shares the cell"}});
  title.texts.push_back(ReportText{"D", {8, 2000, 0, 0}, TextAlign::Left, 13, false, false, false, 0, {"below the page"}});
  const CellSheet sheet = LayOutCells(report, units);
  ASSERT_EQ(sheet.cells.size(), 4u);
  auto cell = [&](int i) { return std::make_tuple(sheet.cells[i].row, sheet.cells[i].column, sheet.cells[i].text); };
  EXPECT_EQ(cell(0), std::make_tuple(0, 0, std::string("Head:")));
  EXPECT_EQ(cell(1), std::make_tuple(0, 1, std::string("4 in wg")));
  EXPECT_EQ(cell(2), std::make_tuple(1, 0, std::string("Static:")));
  // "1,200" and the text beside it land in one cell and stay text.
  EXPECT_EQ(cell(3), std::make_tuple(1, 1, std::string("1,200 shares the cell")));
  EXPECT_FALSE(sheet.cells[3].isNumber);
  EXPECT_TRUE(sheet.cells[1].bold);
  EXPECT_TRUE(sheet.cells[1].rightAligned);
}

// Each column holds what its cells show: a caption runs on over the empty cells to its right
// up to its value, a number fits its own column, a right-aligned text runs on to the left
// over empty cells that no caption runs into.
TEST(SpreadsheetLayout, ColumnsAreWideEnoughForWhatTheirCellsShow) {
  testing::TestWindow w;
  UnitSettings units;
  ReportModel report = CreateReport();
  report.costDetails.printedHeight = 0;
  report.charts.printedHeight = 0;
  ReportSection& title = report.title;
  title.texts.clear();
  const auto add = [&](double left, double top, TextAlign align, bool bold, std::string line) {
    title.texts.push_back(ReportText{line, {left, top, 0, 0}, align, 13, bold, false, false, 0, {line}});
  };
  add(8, 411, TextAlign::Left, false, "Set Point Static Head:");      // row 0, column 0
  add(19, 430, TextAlign::Left, false, "x");                           // row 1, column 1
  add(120, 411, TextAlign::Right, false, "4.00 in wg");                // row 0, column 2
  add(140, 430, TextAlign::Right, true, "1,234,567");                  // row 1, column 3: a number
  add(150, 450, TextAlign::Right, false, "Inlet Guide Vane System");  // row 2, column 4
  add(175, 450, TextAlign::Left, false, "end");                        // row 2, column 5, the last
  const CellSheet sheet = LayOutCells(report, units);
  ASSERT_EQ(sheet.columnWidths.size(), 6u);
  ASSERT_EQ(sheet.cells.size(), 6u);
  const auto designUnits = [&](int first, int last) {
    double total = 0;
    for (int c = first; c <= last; ++c) total += sheet.columnWidths[static_cast<std::size_t>(c)] * 7;
    return total;
  };
  // Widths in the report font's metrics, 13 units high: the caption 127 units, "4.00 in wg"
  // 59, the bold number 58, the system name 144.
  EXPECT_GE(designUnits(0, 1), 127.0);  // the caption over the empty cell beside it
  EXPECT_GE(designUnits(2, 2), 59.0);   // that cell is the caption's: the value has its own
  EXPECT_GE(designUnits(3, 3), 58.0);
  EXPECT_GE(designUnits(0, 4), 144.0);
  // The system name fits over the empty cells to its left and the last column's text runs on
  // beyond the sheet's columns: both columns keep their design spans.
  EXPECT_DOUBLE_EQ(sheet.columnWidths[4], 25.0 / 7);
  EXPECT_DOUBLE_EQ(sheet.columnWidths[5], 100.0 / 7);
}

TEST(SpreadsheetLayout, TheRearrangementMovesTheCollidingColumnsAndEmptiesTheFooters) {
  testing::TestWindow w;
  ReportModel report = CreateReport();
  RearrangeForSpreadsheet(report);
  EXPECT_TRUE(report.costDetails.Text("CostFooter").Blank());
  EXPECT_TRUE(report.charts.Text("ChartFooter").Blank());
  EXPECT_EQ(report.Text("DriveBoxValues").box.left, 100);
  EXPECT_EQ(report.Text("DriveBoxValues").box.top, 828);
  EXPECT_EQ(report.Text("PaybackValue").box.width, 140);
  EXPECT_EQ(report.Text("HoursRule").box.left, 368);
  EXPECT_EQ(report.Text("ElectricityValues").box.left, 120);
  EXPECT_EQ(report.Text("TimeHoursTitle").align, TextAlign::Left);
}

std::uint32_t Read32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

TEST(CompoundFile, HeaderDirectoryAndChainHoldTheStream) {
  for (std::size_t size : {std::size_t{10}, std::size_t{5000}, std::size_t{200000}}) {
    const std::string stream(size, 'x');
    const std::string file = WriteCompoundFile("Workbook", stream);
    ASSERT_EQ(file.size() % 512, 0u);
    EXPECT_EQ(file.substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    const std::uint32_t fatSectors = Read32(file, 0x2C);
    const std::uint32_t directory = Read32(file, 0x30);
    // The directory's second entry is the stream: its name, start sector and size.
    const std::size_t entry = 512 * (directory + 1) + 128;
    EXPECT_EQ(file.substr(entry, 16), std::string("W\0o\0r\0k\0b\0o\0o\0k\0", 16));
    EXPECT_EQ(Read32(file, entry + 116), 0u);
    const std::uint32_t length = Read32(file, entry + 120);
    EXPECT_EQ(length, std::max<std::size_t>(size, 4096));
    // Follow the chain through the FAT from sector 0 to its end.
    const std::size_t fat = 512 * (Read32(file, 0x4C) + 1);
    std::size_t sectors = 1;
    for (std::uint32_t sector = 0; Read32(file, fat + 4 * sector) != 0xFFFFFFFE; sector = Read32(file, fat + 4 * sector)) {
      ASSERT_LT(sectors, 10000u);
      ++sectors;
    }
    EXPECT_EQ(sectors, (length + 511) / 512);
    EXPECT_EQ(file.substr(512, size), stream);
    EXPECT_GE(fatSectors, 1u);
  }
}

TEST(XlsWriter, TheWorkbookStreamStartsWithItsGlobalsAndPointsToItsSheet) {
  CellSheet sheet;
  sheet.name = "Report";
  SheetCell text;
  text.text = "Design Head:";
  sheet.cells.push_back(text);
  SheetCell number;
  number.column = 1;
  number.isNumber = true;
  number.text = "1,200";
  number.number = 1200;
  number.numberFormat = "#,##0";
  sheet.cells.push_back(number);
  sheet.columnWidths = {20, 10};
  const std::string file = WriteXls(sheet);
  const std::string stream = file.substr(512);
  // BOF of the workbook globals, BIFF8.
  EXPECT_EQ(stream.substr(0, 8), std::string("\x09\x08\x10\x00\x00\x06\x05\x00", 8));
  // Walk the globals' records to the sheet's entry.
  std::size_t at = 0;
  while (at + 4 <= stream.size() && (static_cast<unsigned char>(stream[at]) | stream[at + 1] << 8) != 0x0085) {
    at += 4 + (static_cast<unsigned char>(stream[at + 2]) | static_cast<unsigned char>(stream[at + 3]) << 8);
  }
  ASSERT_LT(at + 8, stream.size());
  const std::uint32_t sheetAt = Read32(stream, at + 4);
  // The sheet's own BOF at that offset.
  EXPECT_EQ(stream.substr(sheetAt, 8), std::string("\x09\x08\x10\x00\x00\x06\x10\x00", 8));
  EXPECT_NE(stream.find(std::string("D\0e\0s\0i\0g\0n\0", 12)), std::string::npos);
  EXPECT_NE(stream.find(std::string("#\0,\0#\0#\0""0\0", 10)), std::string::npos);
}

}  // namespace
}  // namespace wattora
