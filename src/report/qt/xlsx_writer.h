#pragma once
// The report's cells as an Excel 2007 workbook (Office Open XML), written with libxlsxwriter.

#include <string>

#include "report/cell_sheet.h"

namespace wattora {

// Writes beside the path and renames over it when the workbook is complete: a failure
// leaves an existing file as it was. False on any failure.
bool WriteXlsxFile(const CellSheet& sheet, const std::string& path);

}  // namespace wattora
