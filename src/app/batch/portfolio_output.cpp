/*
 * Turns a portfolio result into CSV, JSON or XLSX bytes and saves them. Every writer first maps a
 * row through CellsOf into fifteen cells, in the order of kColumnNames, then writes those cells in
 * its own syntax. Each writer emits the rows in order and then the totals row.
 * SavePortfolioSummary passes the chosen bytes to SaveFileBytes, unless the run was cancelled.
 */
#include "app/batch/portfolio_output.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "app/cli/json_writer.h"
#include "files/file_io.h"
#include "report/cell_sheet.h"
#include "report/xlsx_package.h"

namespace wattora {
namespace {

// The column order. CellsOf must list its cells in this same order, because JsonRow and SheetRow
// take each cell's name from its index here.
constexpr std::array<std::string_view, 15> kColumnNames = {
    "file", "application", "project", "company", "comparison_system",
    "drive_kwh", "comparison_kwh", "kwh_savings", "energy_cost_savings", "other_annual_savings",
    "net_investment", "payback_years", "co2_savings_t", "status", "message"};

// A cell of a row: a text, or a figure that may be missing.
struct Cell {
  // Chooses which half of the cell is read: text for a text cell, number and format for a figure.
  bool isNumber = false;
  // Views the row's string, so a cell is only good while the row it came from is alive.
  std::string_view text;
  std::optional<double> number;
  std::string_view format;  // the workbook's number format
};

// Only the XLSX writer uses these formats; CSV and JSON write each figure in full.
constexpr std::string_view kEnergyFormat = "#,##0";
constexpr std::string_view kMoneyFormat = "#,##0.00";
constexpr std::string_view kYearsFormat = "0.0";
constexpr std::string_view kTonnesFormat = "#,##0.000";

// Builds a text cell for each string field and a figure cell for each optional number, pairing
// each figure with its workbook format.
std::array<Cell, kColumnNames.size()> CellsOf(const PortfolioRow& row) {
  const auto text = [](const std::string& value) { return Cell{false, value, std::nullopt, {}}; };
  const auto number = [](const std::optional<double>& value, std::string_view format) {
    return Cell{true, {}, value, format};
  };
  return {text(row.file),
          text(row.application),
          text(row.project),
          text(row.company),
          text(row.comparisonSystem),
          number(row.driveKwh, kEnergyFormat),
          number(row.comparisonKwh, kEnergyFormat),
          number(row.kwhSavings, kEnergyFormat),
          number(row.energyCostSavings, kMoneyFormat),
          number(row.otherAnnualSavings, kMoneyFormat),
          number(row.netInvestment, kMoneyFormat),
          number(row.paybackYears, kYearsFormat),
          number(row.co2SavingsT, kTonnesFormat),
          text(row.status),
          text(row.message)};
}

// An absent figure and a NaN or infinite one are both treated as missing. For example, an infinite
// payback becomes an empty CSV field, a JSON null and no cell at all.
bool Present(const Cell& cell) { return cell.number && std::isfinite(*cell.number); }

// The shortest digits that read back to the same number, without an exponent.
std::string NumberText(double value) {
  std::array<char, 400> buffer{};  // room for the largest double's 309 digits
  // Fixed notation means 1e20 is written as "100000000000000000000" and 0.1 as "0.1", never in
  // exponent form.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return std::string(buffer.data(), result.ptr);
}

// Quotes a field only when it holds a comma, a quote, CR or LF, doubling each quote inside. For
// example, a,"b" becomes "a,""b""".
void CsvField(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// Figures are never quoted, since NumberText gives only digits, a sign and a point. A missing
// figure writes nothing, but its comma still stands, so every row keeps fifteen fields.
void CsvRow(std::string& out, const PortfolioRow& row) {
  bool first = true;
  for (const Cell& cell : CellsOf(row)) {
    if (!first) out += ',';
    first = false;
    if (!cell.isNumber) CsvField(out, cell.text);
    else if (Present(cell)) out += NumberText(*cell.number);
  }
  out += "\r\n";
}

// Text cells are always JSON strings, even when empty. Only figures can be null.
void JsonRow(JsonWriter& json, const PortfolioRow& row) {
  json.BeginObject();
  const auto cells = CellsOf(row);
  for (std::size_t c = 0; c < cells.size(); ++c) {
    json.Key(kColumnNames[c]);
    if (!cells[c].isNumber) json.String(cells[c].text);
    else if (Present(cells[c])) json.Number(*cells[c].number);
    else json.Null();
  }
  json.EndObject();
}

// Empty text and missing figures produce no cell, so the sheet holds only filled cells. Figures
// carry their number format and are right aligned.
void SheetRow(CellSheet& sheet, int rowIndex, const PortfolioRow& row, bool bold) {
  const auto cells = CellsOf(row);
  for (std::size_t c = 0; c < cells.size(); ++c) {
    SheetCell cell;
    cell.row = rowIndex;
    cell.column = static_cast<int>(c);
    cell.bold = bold;
    if (!cells[c].isNumber) {
      if (cells[c].text.empty()) continue;
      cell.text = std::string(cells[c].text);
    } else {
      if (!Present(cells[c])) continue;
      cell.isNumber = true;
      cell.number = *cells[c].number;
      cell.numberFormat = std::string(cells[c].format);
      cell.rightAligned = true;
    }
    sheet.cells.push_back(std::move(cell));
  }
}

}  // namespace

// Views the static array, so the span stays valid for the whole run.
std::span<const std::string_view> PortfolioColumnNames() { return kColumnNames; }

std::string PortfolioCsv(const PortfolioResult& result) {
  std::string out;
  bool first = true;
  // The names contain no comma, quote or line break, so they are written without CsvField.
  for (const std::string_view name : kColumnNames) {
    if (!first) out += ',';
    first = false;
    out += name;
  }
  out += "\r\n";
  for (const PortfolioRow& row : result.rows) CsvRow(out, row);
  // The totals row always comes last, after every result row.
  CsvRow(out, result.total);
  return out;
}

std::string PortfolioJson(const PortfolioResult& result) {
  JsonWriter json;
  json.BeginArray();
  for (const PortfolioRow& row : result.rows) JsonRow(json, row);
  JsonRow(json, result.total);
  json.EndArray();
  // Only the JSON output gets a trailing newline.
  return json.Text() + '\n';
}

std::string PortfolioXlsx(const PortfolioResult& result) {
  CellSheet sheet;
  sheet.name = "Portfolio";
  for (std::size_t c = 0; c < kColumnNames.size(); ++c) {
    SheetCell heading;
    heading.column = static_cast<int>(c);
    heading.text = std::string(kColumnNames[c]);
    heading.bold = true;
    sheet.cells.push_back(std::move(heading));
  }
  // Data rows start at index 1, below the headings. With three rows, those take indices 1 to 3 and
  // the bold totals row takes 4.
  int rowIndex = 1;
  for (const PortfolioRow& row : result.rows) SheetRow(sheet, rowIndex++, row, false);
  SheetRow(sheet, rowIndex, result.total, true);
  // Fifteen widths, one for each column in kColumnNames order.
  sheet.columnWidths = {40, 12, 24, 24, 20, 16, 16, 16, 20, 20, 16, 14, 14, 8, 40};
  return XlsxPackageBytes(sheet);
}

std::string PortfolioBytes(const PortfolioResult& result, PortfolioFormat format) {
  switch (format) {
    case PortfolioFormat::Csv: return PortfolioCsv(result);
    case PortfolioFormat::Json: return PortfolioJson(result);
    case PortfolioFormat::Xlsx: return PortfolioXlsx(result);
  }
  // A format value outside the three enumerators yields an empty string.
  return {};
}

bool SavePortfolioSummary(const PortfolioResult& result, PortfolioFormat format, std::string_view path) {
  // A cancelled run returns false before anything is built or written.
  if (result.cancelled) return false;
  return SaveFileBytes(PathFromUtf8(path), PortfolioBytes(result, format));
}

}  // namespace wattora
