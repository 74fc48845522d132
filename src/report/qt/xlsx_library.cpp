/*
 * Loads libxlsxwriter at run time with dlopen and fills the XlsxLibrary table with dlsym, one
 * entry per name. The first missing symbol stops the remaining lookups, the handle is closed and
 * `problem` names the symbol. On success the handle is never closed, so the function pointers stay
 * valid.
 */
#include "report/qt/xlsx_library.h"

#include <dlfcn.h>

namespace wattora {
namespace {

template <typename Function>
bool Resolve(void* handle, const char* symbol, Function& function) {
  void* address = dlsym(handle, symbol);
  if (address == nullptr) return false;
  // On failure, `function` is left as it was.
  function = reinterpret_cast<Function>(address);
  return true;
}

}  // namespace

std::optional<XlsxLibrary> LoadXlsxLibrary(const char* name, std::string& problem) {
  // RTLD_NOW resolves all of the library's own references when it is opened, so a missing
  // dependency fails here and not at a later call. RTLD_LOCAL keeps its symbols out of the global
  // lookup.
  void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    // dlerror() can return null, so a fixed reason stands in for it.
    problem = std::string(name) + ": " + (reason != nullptr ? reason : "cannot be opened");
    return std::nullopt;
  }
  // Value-initialized, so every entry starts as a null pointer.
  XlsxLibrary library{};
  const char* missing = nullptr;
  const auto resolve = [&](const char* symbol, auto& function) {
    // After the first failure, later symbols are not looked up, so `problem` names only the first
    // one missing.
    if (missing == nullptr && !Resolve(handle, symbol, function)) missing = symbol;
  };
  resolve("workbook_new", library.workbook_new);
  resolve("workbook_add_worksheet", library.workbook_add_worksheet);
  resolve("workbook_add_format", library.workbook_add_format);
  resolve("workbook_close", library.workbook_close);
  resolve("format_set_font_name", library.format_set_font_name);
  resolve("format_set_font_size", library.format_set_font_size);
  resolve("format_set_bold", library.format_set_bold);
  resolve("format_set_underline", library.format_set_underline);
  resolve("format_set_font_color", library.format_set_font_color);
  resolve("format_set_num_format", library.format_set_num_format);
  resolve("format_set_align", library.format_set_align);
  resolve("worksheet_gridlines", library.worksheet_gridlines);
  resolve("worksheet_set_column", library.worksheet_set_column);
  resolve("worksheet_set_paper", library.worksheet_set_paper);
  resolve("worksheet_fit_to_pages", library.worksheet_fit_to_pages);
  resolve("worksheet_write_number", library.worksheet_write_number);
  resolve("worksheet_write_string", library.worksheet_write_string);
  if (missing != nullptr) {
    problem = std::string(name) + ": the function " + missing + " is missing";
    // The handle is closed only on this failure path; a complete table keeps the library loaded.
    dlclose(handle);
    return std::nullopt;
  }
  return library;
}

}  // namespace wattora
