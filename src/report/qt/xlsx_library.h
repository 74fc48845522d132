#pragma once
// libxlsxwriter, opened on the first XLSX export rather than linked: it brings libcrypto and
// minizip along, whose loading every start of the programs would pay for. The header is
// included for its types and constants only; the functions are called through the table.

#include <xlsxwriter.h>

#include <optional>
#include <string>

namespace wattora {

// The library's functions the exporter calls, under their own names.
struct XlsxLibrary {
  decltype(&::workbook_new) workbook_new;
  decltype(&::workbook_add_worksheet) workbook_add_worksheet;
  decltype(&::workbook_add_format) workbook_add_format;
  decltype(&::workbook_close) workbook_close;
  decltype(&::format_set_font_name) format_set_font_name;
  decltype(&::format_set_font_size) format_set_font_size;
  decltype(&::format_set_bold) format_set_bold;
  decltype(&::format_set_underline) format_set_underline;
  decltype(&::format_set_font_color) format_set_font_color;
  decltype(&::format_set_num_format) format_set_num_format;
  decltype(&::format_set_align) format_set_align;
  decltype(&::worksheet_gridlines) worksheet_gridlines;
  decltype(&::worksheet_set_column) worksheet_set_column;
  decltype(&::worksheet_set_paper) worksheet_set_paper;
  decltype(&::worksheet_fit_to_pages) worksheet_fit_to_pages;
  decltype(&::worksheet_write_number) worksheet_write_number;
  decltype(&::worksheet_write_string) worksheet_write_string;
};

// Opens the library `name` (a file name as dlopen takes it; later calls find it loaded) and
// resolves the table. When the library cannot be opened or lacks a function: nullopt, and
// `problem` names the library and says what is wrong. A loaded library stays loaded until
// the program ends.
std::optional<XlsxLibrary> LoadXlsxLibrary(const char* name, std::string& problem);

}  // namespace wattora
