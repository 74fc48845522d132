#pragma once
// The per-window translation tables: rows keyed by section and key, with nine language
// columns (English, Danish, German, French, Spanish, Portuguese, Italian, Korean, Chinese).
// The program's active language picks the column; an empty cell falls back to English.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wattora {

enum class TextTable {
  MainWindow,
  About,
  Mail,
  AppSelect,
  SetupOverview,
  Setup,
  Logo,
  Export,
  ReportForm,
  MessageHolder,
  HelpWindow,
  MeasuredData,
  Portfolio,
};

enum class TextSection {
  Captions,        // key: component name; the window title under the window's class name
  Hints,           // key: component name
  Strings,         // key: "IDS_" and a number
  DialogCaptions,  // key: fixed names of the standard dialogs' texts ("Yes", "Open", ...)
  Other,
  // key: component name; what a screen reader reads for a widget whose caption does not say
  // it ("{NAME}" in it stands for the caption of the component NAME as shown)
  Names,
};

inline constexpr int kLanguageColumnCount = 9;
inline constexpr int kEnglishColumn = 0;
inline constexpr int kGermanColumn = 2;

struct TranslationRow {
  TextSection section;
  std::string key;
  std::array<std::string, kLanguageColumnCount> cells;
};

// Every table, as named by its data file's stem.
inline constexpr std::array<TextTable, 13> kAllTextTables = {
    TextTable::MainWindow, TextTable::About,  TextTable::Mail,   TextTable::AppSelect,
    TextTable::SetupOverview, TextTable::Setup, TextTable::Logo, TextTable::Export,
    TextTable::ReportForm, TextTable::MessageHolder, TextTable::HelpWindow,
    TextTable::MeasuredData, TextTable::Portfolio};
std::string_view TableFileName(TextTable table);

// The program's language: the LANGUAGE option's index (0 English, 1 German). Other values
// select English.
void SetActiveLanguage(int languageIndex);
int ActiveLanguage();
// The column of a language index: 0 (English) for index 0, 2 (German) for index 1.
int LanguageColumn(int languageIndex);

// The rows of a table, in file order.
std::span<const TranslationRow> TableRows(TextTable table);

// The text of a key in the active language (English where that cell is empty); nothing when
// the table has no such row.
std::optional<std::string_view> Translate(TextTable table, TextSection section, std::string_view key);
// The same in a given column.
std::optional<std::string_view> TranslateIn(TextTable table, TextSection section,
                                            std::string_view key, int column);

// Parses one table's file text (tab-separated, a header row, then section, key and nine
// cells; "\n", "\t" and "\\" escape a line break, a tab and a backslash). Throws
// std::runtime_error naming the line for a malformed file or a key given twice.
std::vector<TranslationRow> ParseTranslationFile(std::string_view text);

}  // namespace wattora
