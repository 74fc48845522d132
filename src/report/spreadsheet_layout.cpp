#include "report/spreadsheet_layout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "analysis/number_notation.h"
#include "report/text_width.h"

namespace wattora {
namespace {

// Texts whose tops lie closer than this share a row; left edges closer than this a column.
constexpr double kRowTolerance = 4;
constexpr double kColumnTolerance = 3;
// Design units per character of the sheet's default font.
constexpr double kUnitsPerCharacter = 7;
constexpr double kPointsPerDesignUnit = 0.75;
// What a cell keeps free beside its text, in design units (the spreadsheet's indents, and
// room for a font drawn a little wider than its metrics).
constexpr double kCellPadding = 8;

struct PlacedLine {
  double top;
  double left;
  const ReportText* text;
  const std::string* line;
};

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// Cluster starts of sorted positions: each value maps to the index of its cluster.
std::vector<double> ClusterStarts(std::vector<double> values, double tolerance) {
  std::sort(values.begin(), values.end());
  std::vector<double> starts;
  for (double v : values) {
    if (starts.empty() || v - starts.back() > tolerance) starts.push_back(v);
  }
  return starts;
}

int ClusterOf(const std::vector<double>& starts, double value) {
  const auto it = std::upper_bound(starts.begin(), starts.end(), value);
  return static_cast<int>(it - starts.begin()) - 1;
}

std::string QuotedLiteral(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += "\"\"";
    else quoted += c;
  }
  return quoted + "\"";
}

// Widens the columns until every cell shows its whole text. A number has its own column only
// (a spreadsheet shows "###" for a number wider than that); a text also has the empty cells
// beside it in its row, which it runs on into: to the right, or to the left when it is
// right-aligned. Left-aligned texts take their cells first, right-aligned ones may use what
// is left. The room still missing goes to the column next to what stops the text, so that
// every cell keeps its row and column. Widening never takes room from a cell already fitted,
// so one pass fits them all.
void FitColumnsToCells(CellSheet& sheet) {
  std::vector<double>& widths = sheet.columnWidths;
  const int columns = static_cast<int>(widths.size());
  std::set<std::pair<int, int>> taken;
  for (const SheetCell& cell : sheet.cells) taken.insert({cell.row, cell.column});
  const auto isEmpty = [&](int row, int column) {
    return column >= 0 && column < columns && taken.count({row, column}) == 0;
  };
  const auto room = [&](int first, int last) {
    double total = 0;
    for (int column = first; column <= last; ++column) total += widths[static_cast<std::size_t>(column)];
    return total;
  };
  const auto needed = [](const SheetCell& cell) {
    const double fontHeight = cell.fontPoints / kPointsPerDesignUnit;
    return (ReportTextWidth(cell.text, fontHeight, cell.bold) + kCellPadding) / kUnitsPerCharacter;
  };
  for (const bool leftAligned : {true, false}) {
    for (const SheetCell& cell : sheet.cells) {
      const bool runsRight = !cell.isNumber && !cell.rightAligned;
      if (runsRight != leftAligned) continue;
      const double need = needed(cell);
      int first = cell.column;
      int last = cell.column;
      if (runsRight) {
        while (room(first, last) < need && isEmpty(cell.row, last + 1)) taken.insert({cell.row, ++last});
        // Beyond the last column the sheet's own columns take the rest of the text.
        if (last == columns - 1) continue;
      } else if (!cell.isNumber) {
        while (room(first, last) < need && isEmpty(cell.row, first - 1)) taken.insert({cell.row, --first});
      }
      const double missing = need - room(first, last);
      if (missing > 0) widths[static_cast<std::size_t>(runsRight ? last : first)] += missing;
    }
  }
}

}  // namespace

std::optional<NumberReading> ReadReportNumber(std::string_view text, const UnitSettings& units) {
  std::string prefix;
  const std::string amountPrefix = units.CurrencySymbol + " ";
  if (text.size() > amountPrefix.size() && text.substr(0, amountPrefix.size()) == amountPrefix) {
    prefix = amountPrefix;
    text.remove_prefix(amountPrefix.size());
  }
  std::string_view body = text;
  if (!body.empty() && body.front() == '-') body.remove_prefix(1);
  const std::string& thousands = units.ThousandsSeparator;
  const std::string& decimal = units.DecimalSeparator;
  std::string_view fraction;
  if (const std::size_t point = body.find(decimal); !decimal.empty() && point != std::string_view::npos) {
    fraction = body.substr(point + decimal.size());
    body = body.substr(0, point);
    if (fraction.empty() || !std::all_of(fraction.begin(), fraction.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return std::nullopt;
    }
  }
  // Whole part: plain digits, or groups of three after a first group of one to three.
  bool grouped = false;
  std::size_t digits = 0;
  std::size_t groupLength = 0;
  for (std::size_t at = 0; at < body.size();) {
    if (!thousands.empty() && body.substr(at, thousands.size()) == thousands) {
      if (groupLength == 0 || groupLength > 3 || (grouped && groupLength != 3)) return std::nullopt;
      grouped = true;
      groupLength = 0;
      at += thousands.size();
      continue;
    }
    if (body[at] < '0' || body[at] > '9') return std::nullopt;
    ++digits;
    ++groupLength;
    ++at;
  }
  if (digits == 0 || (grouped && groupLength != 3)) return std::nullopt;

  NumberReading reading;
  reading.value = ParseDisplayNumber(units, text);
  if (!prefix.empty()) reading.format = QuotedLiteral(prefix);
  reading.format += (grouped || digits <= 3) ? "#,##0" : "0";
  if (!fraction.empty()) reading.format += "." + std::string(fraction.size(), '0');
  return reading;
}

void RearrangeForSpreadsheet(ReportModel& report) {
  report.costDetails.Text("CostFooter").SetText("");
  report.charts.Text("ChartFooter").SetText("");
  ReportSection& title = report.title;
  title.Text("ComparisonBoxValues").box.left = 100;
  title.Text("DriveBoxValues").box.left = 100;
  title.Text("DriveBoxCaptions").box.top = 828;
  title.Text("DriveBoxValues").box.top = 828;
  title.Text("NetSavingsValues").box.left = 550;
  ReportText& payback = title.Text("PaybackValue");
  payback.box.left = 500;
  payback.box.width = 140;
  for (std::string_view name : {"TotalHours", "HoursColumn", "HoursRule"}) title.Text(name).box.left = 368;
  for (std::string_view name : {"SystemDataValues", "MotorDataValues", "DriveDataValues", "ElectricityValues"}) {
    title.Text(name).box.left = 120;
  }
  for (std::string_view name : {"FlowTitle", "TimeShareTitle", "TimeHoursTitle"}) title.Text(name).align = TextAlign::Left;
}

CellSheet LayOutCells(const ReportModel& report, const UnitSettings& units) {
  std::vector<PlacedLine> placed;
  double sectionTop = 0;
  for (const ReportSection* section : {&report.title, &report.costDetails, &report.charts, &report.allSystems}) {
    if (!section->Printed()) continue;
    for (const ReportText& text : section->texts) {
      if (text.box.top >= section->printedHeight) continue;
      for (std::size_t i = 0; i < text.VisibleLines(); ++i) {
        if (Trimmed(text.lines[i]).empty()) continue;
        placed.push_back({sectionTop + text.box.top + static_cast<double>(i) * text.LineSpacing(), text.box.left,
                          &text, &text.lines[i]});
      }
    }
    sectionTop += std::min(section->printedHeight, kReportPrintableHeight);
  }

  std::vector<double> tops, lefts;
  for (const PlacedLine& line : placed) {
    tops.push_back(line.top);
    lefts.push_back(line.left);
  }
  const std::vector<double> rows = ClusterStarts(tops, kRowTolerance);
  const std::vector<double> columns = ClusterStarts(lefts, kColumnTolerance);

  std::map<std::pair<int, int>, SheetCell> cells;
  for (const PlacedLine& line : placed) {
    const int row = ClusterOf(rows, line.top);
    const int column = ClusterOf(columns, line.left);
    const std::string text = Trimmed(*line.line);
    auto [it, added] = cells.try_emplace({row, column});
    SheetCell& cell = it->second;
    if (!added) {
      // Two texts in one cell: they share it as text.
      cell.text += " " + text;
      cell.isNumber = false;
      continue;
    }
    cell.row = row;
    cell.column = column;
    cell.text = text;
    cell.bold = line.text->bold;
    cell.underline = line.text->underline;
    cell.rightAligned = line.text->align == TextAlign::Right;
    cell.color = line.text->color;
    cell.fontPoints = line.text->fontHeight * kPointsPerDesignUnit;
    if (const std::optional<NumberReading> number = ReadReportNumber(text, units)) {
      cell.isNumber = true;
      cell.number = number->value;
      cell.numberFormat = number->format;
    }
  }

  CellSheet sheet;
  sheet.name = "Report";
  for (auto& [place, cell] : cells) sheet.cells.push_back(std::move(cell));
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const double span = c + 1 < columns.size() ? columns[c + 1] - columns[c] : 100;
    sheet.columnWidths.push_back(std::max(1.5, span / kUnitsPerCharacter));
  }
  FitColumnsToCells(sheet);
  return sheet;
}

}  // namespace wattora
