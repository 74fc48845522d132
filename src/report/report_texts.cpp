/*
 * Looks up captions by name in the report form's, main window's and setup dialog's translation
 * tables, and throws a logic_error naming the caption and table file when a table has no such
 * caption.
 */
#include "report/report_texts.h"

#include <stdexcept>
#include <string>

#include "ui/translation_table.h"

namespace wattora {
namespace {

// A caption the program's tables lack is a programming error.
std::string_view Caption(TextTable table, std::string_view name) {
  if (const auto text = Translate(table, TextSection::Captions, name)) return *text;
  throw std::logic_error("no caption " + std::string(name) + " in table " + std::string(TableFileName(table)));
}

}  // namespace

// Each of these three lookups goes through Caption, so a missing name throws rather than giving an
// empty text.
std::string_view ReportCaption(std::string_view name) { return Caption(TextTable::ReportForm, name); }
std::string_view MainWindowCaption(std::string_view name) { return Caption(TextTable::MainWindow, name); }
std::string_view SetupCaption(std::string_view name) { return Caption(TextTable::Setup, name); }

}  // namespace wattora
