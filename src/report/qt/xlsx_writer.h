#pragma once
// The report's cells as an Excel 2007 workbook (Office Open XML), written with libxlsxwriter.

#include <optional>
#include <string>

#include "report/cell_sheet.h"

namespace wattora {

// The library is opened on the first export (see xlsx_library.h), under the name Debian's
// runtime package installs it as.
inline constexpr const char* kXlsxLibraryName = "libxlsxwriter.so.4";

// The workbook's bytes, for the caller to save. nullopt on any failure; when the library (a
// file name as dlopen takes it) cannot be loaded, `problem` says so, naming it.
std::optional<std::string> XlsxWorkbookBytes(const CellSheet& sheet, std::string& problem,
                                             const char* library = kXlsxLibraryName);

}  // namespace wattora
