#include "report/qt/xlsx_writer.h"

#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <tuple>

#include "files/file_io.h"
#include "report/qt/xlsx_library.h"
#include "ui/messages.h"

namespace wattora {
namespace {

using StyleKey = std::tuple<bool, bool, std::uint32_t, double, std::string, bool>;

lxw_format* FormatFor(const XlsxLibrary& xlsx, lxw_workbook* workbook, std::map<StyleKey, lxw_format*>& formats,
                      const SheetCell& cell) {
  const StyleKey key{cell.bold, cell.underline, cell.color, cell.fontPoints, cell.isNumber ? cell.numberFormat : "",
                     cell.rightAligned};
  if (const auto it = formats.find(key); it != formats.end()) return it->second;
  lxw_format* format = xlsx.workbook_add_format(workbook);
  xlsx.format_set_font_name(format, "Arial");
  xlsx.format_set_font_size(format, cell.fontPoints);
  if (cell.bold) xlsx.format_set_bold(format);
  if (cell.underline) xlsx.format_set_underline(format, LXW_UNDERLINE_SINGLE);
  if (cell.color != 0) xlsx.format_set_font_color(format, static_cast<lxw_color_t>(cell.color));
  if (cell.isNumber && !cell.numberFormat.empty()) xlsx.format_set_num_format(format, cell.numberFormat.c_str());
  if (cell.rightAligned) xlsx.format_set_align(format, LXW_ALIGN_RIGHT);
  formats.emplace(key, format);
  return format;
}

// More than any report's workbook; a larger file in the private folder is not ours.
constexpr std::size_t kLargestWorkbook = std::size_t{256} << 20;

}  // namespace

std::optional<std::string> XlsxWorkbookBytes(const CellSheet& sheet, std::string& problem, const char* library) {
  std::string loadProblem;
  const std::optional<XlsxLibrary> loaded = LoadXlsxLibrary(library, loadProblem);
  if (!loaded) {
    problem = std::string(Message(TextTable::MessageHolder, "XLSX_LIBRARY")) + ' ' + loadProblem;
    return std::nullopt;
  }
  const XlsxLibrary& xlsx = *loaded;
  // The library writes only to a path: a file in a folder of our own that only this user may
  // enter, read back and removed with it.
  const QTemporaryDir folder;
  if (!folder.isValid()) return std::nullopt;
  const std::filesystem::path partial = PathFromUtf8(folder.filePath(QStringLiteral("workbook.xlsx")).toStdString());
  lxw_workbook* workbook = xlsx.workbook_new(PathToUtf8(partial).c_str());
  if (workbook == nullptr) return std::nullopt;
  lxw_worksheet* worksheet = xlsx.workbook_add_worksheet(workbook, sheet.name.empty() ? nullptr : sheet.name.c_str());
  bool written = worksheet != nullptr;
  if (written) {
    xlsx.worksheet_gridlines(worksheet, LXW_HIDE_ALL_GRIDLINES);
    // Printed like the report: on Letter pages, the columns scaled to the width of one page
    // so that no text that runs on over its neighbours is cut at a page's edge.
    xlsx.worksheet_set_paper(worksheet, 1);
    xlsx.worksheet_fit_to_pages(worksheet, 1, 0);
    for (std::size_t column = 0; column < sheet.columnWidths.size(); ++column) {
      xlsx.worksheet_set_column(worksheet, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column),
                                sheet.columnWidths[column], nullptr);
    }
    std::map<StyleKey, lxw_format*> formats;
    for (const SheetCell& cell : sheet.cells) {
      lxw_format* format = FormatFor(xlsx, workbook, formats, cell);
      const auto row = static_cast<lxw_row_t>(cell.row);
      const auto column = static_cast<lxw_col_t>(cell.column);
      const lxw_error error =
          cell.isNumber ? xlsx.worksheet_write_number(worksheet, row, column, cell.number, format)
                        : xlsx.worksheet_write_string(worksheet, row, column, cell.text.c_str(), format);
      written = written && error == LXW_NO_ERROR;
    }
  }
  written = xlsx.workbook_close(workbook) == LXW_NO_ERROR && written;
  std::string bytes;
  if (!written || !ReadFileBytes(partial, bytes, kLargestWorkbook)) return std::nullopt;
  return bytes;
}

}  // namespace wattora
