/*
 * Parses the tab-separated translation files embedded in the program, once and on first use, and
 * indexes each table's rows by section and key. `Translate` looks a key up in the column of the
 * process-wide active language and falls back to the English cell when that cell is empty.
 * `ParseTranslationFile` validates every row and throws `std::runtime_error` naming the line, so a
 * malformed embedded file fails the first lookup.
 */
#include "ui/translation_table.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "ui/embedded_translations.h"

namespace wattora {
namespace {

// The first column of each row must equal one of these names exactly.
constexpr std::array<std::pair<TextSection, std::string_view>, 6> kSectionNames = {{
    {TextSection::Captions, "captions"},
    {TextSection::Hints, "hints"},
    {TextSection::Strings, "strings"},
    {TextSection::DialogCaptions, "dialogs"},
    {TextSection::Other, "other"},
    {TextSection::Names, "names"},
}};

// Sessions computed on several threads at once may set it (to the same language).
std::atomic<int> g_activeLanguage{0};

// Always gives at least one part: n tabs give n + 1 parts and empty cells are kept, so "a\t\tb"
// gives "a", "" and "b".
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    parts.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return parts;
    start = tab + 1;
  }
}

// Only "\n", "\t" and "\\" are accepted; any other character after a backslash, or a backslash
// ending the cell, throws. For example the cell text a\nb becomes "a", a line break, "b".
std::string Unescape(std::string_view cell, int lineNumber) {
  std::string text;
  text.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '\\') {
      text += cell[i];
      continue;
    }
    const char next = i + 1 < cell.size() ? cell[i + 1] : '\0';
    switch (next) {
      case 'n': text += '\n'; break;
      case 't': text += '\t'; break;
      case '\\': text += '\\'; break;
      default:
        throw std::runtime_error("translation line " + std::to_string(lineNumber) +
                                 ": unknown escape");
    }
    ++i;
  }
  return text;
}

// A row's section and key; the key is the row's own text.
using RowKey = std::pair<TextSection, std::string_view>;
struct RowKeyHash {
  std::size_t operator()(const RowKey& key) const {
    // The key's view points into the row's own `key` string, so equal keys in different sections
    // hash apart.
    return std::hash<std::string_view>{}(key.second) * 31 + static_cast<std::size_t>(key.first);
  }
};

struct Table {
  std::vector<TranslationRow> rows;
  std::unordered_map<RowKey, std::size_t, RowKeyHash> index;  // into rows, which never change
};

using Tables = std::array<Table, kAllTextTables.size()>;

// Built inside a static local, so it is initialized once even with concurrent first calls; files
// whose name matches no table's file stem are ignored.
const Tables& LoadedTables() {
  static const Tables tables = [] {
    Tables loaded;
    for (const EmbeddedTranslationFile& file : EmbeddedTranslationFiles()) {
      for (TextTable table : kAllTextTables) {
        if (TableFileName(table) != file.table) continue;
        Table& target = loaded[static_cast<std::size_t>(table)];
        target.rows = ParseTranslationFile(file.text);
        target.index.reserve(target.rows.size());
        for (std::size_t i = 0; i < target.rows.size(); ++i) {
          target.index.emplace(RowKey{target.rows[i].section, target.rows[i].key}, i);
        }
      }
    }
    return loaded;
  }();
  return tables;
}

}  // namespace

// The stems of the embedded data files; a value outside the enum gives an empty view.
std::string_view TableFileName(TextTable table) {
  switch (table) {
    case TextTable::MainWindow: return "main_window";
    case TextTable::About: return "about";
    case TextTable::Mail: return "mail";
    case TextTable::AppSelect: return "app_select";
    case TextTable::SetupOverview: return "setup_overview";
    case TextTable::Setup: return "setup";
    case TextTable::Logo: return "logo";
    case TextTable::Export: return "export";
    case TextTable::ReportForm: return "report_form";
    case TextTable::MessageHolder: return "message_holder";
    case TextTable::HelpWindow: return "help_window";
    case TextTable::MeasuredData: return "measured_data";
    case TextTable::Portfolio: return "portfolio";
  }
  return {};
}

void SetActiveLanguage(int languageIndex) {
  // Every index other than 1 is stored as 0; relaxed order suffices because only this one int is
  // shared.
  g_activeLanguage.store(languageIndex == 1 ? 1 : 0, std::memory_order_relaxed);
}

int ActiveLanguage() { return g_activeLanguage.load(std::memory_order_relaxed); }

int LanguageColumn(int languageIndex) {
  return languageIndex == 1 ? kGermanColumn : kEnglishColumn;
}

// The span views the static tables and stays valid for the program's lifetime; a table with no
// embedded file has no rows.
std::span<const TranslationRow> TableRows(TextTable table) {
  return LoadedTables()[static_cast<std::size_t>(table)].rows;
}

// `column` must lie in 0 to kLanguageColumnCount - 1, since it indexes the cells directly; the
// English fallback is never empty because parsing rejects such rows.
std::optional<std::string_view> TranslateIn(TextTable table, TextSection section,
                                            std::string_view key, int column) {
  const Table& loaded = LoadedTables()[static_cast<std::size_t>(table)];
  const auto it = loaded.index.find(RowKey{section, key});
  if (it == loaded.index.end()) return std::nullopt;
  const TranslationRow& row = loaded.rows[it->second];
  const std::string& cell = row.cells[static_cast<std::size_t>(column)];
  return cell.empty() ? std::string_view(row.cells[kEnglishColumn]) : std::string_view(cell);
}

std::optional<std::string_view> Translate(TextTable table, TextSection section, std::string_view key) {
  return TranslateIn(table, section, key, LanguageColumn(ActiveLanguage()));
}

// A final line without a line break is still read, and a trailing "\r" is dropped so CRLF files
// parse; blank lines are skipped but still counted, so error messages name the file's own line
// numbers.
std::vector<TranslationRow> ParseTranslationFile(std::string_view text) {
  std::vector<TranslationRow> rows;
  std::map<std::pair<TextSection, std::string>, int> seen;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNumber == 1 || line.empty()) continue;  // the header names the columns
    const std::vector<std::string_view> parts = SplitTabs(line);
    const auto fail = [&](const std::string& why) {
      return std::runtime_error("translation line " + std::to_string(lineNumber) + ": " + why);
    };
    // Section, key and nine language cells: 2 + 9 = 11 parts.
    if (parts.size() != 2 + kLanguageColumnCount) throw fail("expected 11 columns");
    const auto section = std::find_if(kSectionNames.begin(), kSectionNames.end(),
                                      [&](const auto& entry) { return entry.second == parts[0]; });
    if (section == kSectionNames.end()) throw fail("unknown section");
    if (parts[1].empty()) throw fail("empty key");
    TranslationRow row{section->first, std::string(parts[1]), {}};
    for (int column = 0; column < kLanguageColumnCount; ++column) {
      row.cells[static_cast<std::size_t>(column)] =
          Unescape(parts[static_cast<std::size_t>(2 + column)], lineNumber);
    }
    if (row.cells[kEnglishColumn].empty()) throw fail("empty English text");
    // Duplicates are found per section, so one key may appear once in each section.
    if (!seen.emplace(std::pair{row.section, row.key}, lineNumber).second) {
      throw fail("key " + row.key + " given twice");
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace wattora
