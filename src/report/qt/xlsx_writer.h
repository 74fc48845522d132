#pragma once
// The report's cells as an Excel 2007 workbook (Office Open XML), written with libxlsxwriter.

#include <string>

#include "report/cell_sheet.h"

namespace wattora {

// The library is opened on the first export (see xlsx_library.h), under the name Debian's
// runtime package installs it as.
inline constexpr const char* kXlsxLibraryName = "libxlsxwriter.so.4";

// Writes beside the path and renames over it when the workbook is complete: a failure
// leaves an existing file as it was. False on any failure; when the library (a file name as
// dlopen takes it) cannot be loaded, nothing is written and `problem` says so, naming it.
bool WriteXlsxFile(const CellSheet& sheet, const std::string& path, std::string& problem,
                   const char* library = kXlsxLibraryName);

}  // namespace wattora
