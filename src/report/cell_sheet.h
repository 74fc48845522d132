#pragma once
// The report laid out as spreadsheet cells: each text of the report lands in the cell of its
// row and column, numbers as numbers.

#include <cstdint>
#include <string>
#include <vector>

namespace wattora {

struct SheetCell {
  int row = 0;
  int column = 0;
  bool isNumber = false;
  std::string text;          // what the report shows
  double number = 0;         // the value, when isNumber
  std::string numberFormat;  // a format code that shows the number as the report does ("#,##0")
  bool bold = false;
  bool underline = false;
  bool rightAligned = false;
  std::uint32_t color = 0;  // 0xRRGGBB
  double fontPoints = 10;
};

struct CellSheet {
  std::string name;               // of the worksheet
  std::vector<SheetCell> cells;   // in row order, then column order
  std::vector<double> columnWidths;  // in characters of the default font
  int RowCount() const;
  int ColumnCount() const;
};

}  // namespace wattora
