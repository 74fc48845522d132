#pragma once
// An Excel 97-2003 workbook (BIFF8 records in a compound file) with one worksheet holding the
// cells of a sheet: texts in the shared string table, numbers as numbers with their formats.

#include <string>

#include "report/cell_sheet.h"

namespace wattora {

std::string WriteXls(const CellSheet& sheet);

}  // namespace wattora
