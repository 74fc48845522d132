/*
 * Tests the translation tables that hold the program's texts per language: the parser for the
 * tab-separated translation file, switching the active language and the messages, button captions,
 * help file and unit captions that follow it, the fallback to English, and completeness checks
 * over every table row and every IDS_ key found in the sources.
 */
#include "ui/translation_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

#include "analysis/unit_settings.h"
#include "ui/dialog_captions.h"
#include "ui/help_file.h"
#include "ui/messages.h"
#include "ui/scripted_user_interface.h"

namespace wattora {
namespace {

// Words and signs that German writes as English does.
const std::set<std::string> kSameInGerman = {
    "KRA® Wattora", "KRA Wattora", "%", "Fax:", "Minimum: ", "Maximum: ", "Euro", "OK", "cfm",
    "in.wg", "in wg", "cm wg", "Pa", "kPa", "mBar", "m3/min", "m3/h", "l/s", "l/min", "m3/s",
    "PSI", "ft wg", "m wg", "MPa", "Bar", "GPM", "kW", "$", "£", "€", "#1", "#2", "#3", "#4", "999,999.99",
    "999.999,99", "100", "90", "80", "70", "60", "50", "40", "30", "20", "10",
    // The report's file extensions and the mail address prefix.
    ".pdf", ".PDF", ".rtf", ".RTF", ".xls", ".XLS", ".xlsx", ".XLSX", "SMTP:"};

class LanguageTest : public ::testing::Test {
 protected:
  // Puts the active language back to English so that later tests start from it.
  void TearDown() override { SetActiveLanguage(0); }
};

TEST(TranslationFile, RejectsMalformedRows) {
  // The header has eleven columns, section, key and nine languages; the malformed rows below have
  // the right count except the first, which has ten.
  const std::string header = "section\tkey\tEnglish\tDanish\tGerman\tFrench\tSpanish\tPortuguese\tItalian\tKorean\tChinese\n";
  for (const char* row : {
           "captions\tA\tx\t\t\t\t\t\t\t\n",            // a column short
           "labels\tA\tx\t\t\t\t\t\t\t\t\n",            // unknown section
           "captions\t\tx\t\t\t\t\t\t\t\t\n",           // no key
           "captions\tA\t\t\t\t\t\t\t\t\t\n",           // no English text
           "captions\tA\tx\\q\t\t\t\t\t\t\t\t\n",       // unknown escape
           "strings\tIDS_1\tx\t\t\t\t\t\t\t\t\nstrings\tIDS_1\ty\t\t\t\t\t\t\t\t\n"}) {
    // The last case is two rows with the same section and key, so a duplicate key is rejected as
    // well.
    EXPECT_THROW(ParseTranslationFile(header + row), std::runtime_error) << row;
  }
}

TEST(TranslationFile, ReadsEscapesAndKeepsKeysApartBySection) {
  const auto rows = ParseTranslationFile(
      "section\tkey\tEnglish\tDanish\tGerman\tFrench\tSpanish\tPortuguese\tItalian\tKorean\tChinese\r\n"
      "captions\tIDS_1\tA\\tB\\\\C\t\tZeile\\nzwei\t\t\t\t\t\t\r\n"
      "strings\tIDS_1\tx\t\t\t\t\t\t\t\t\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].cells[kEnglishColumn], "A\tB\\C");
  EXPECT_EQ(rows[0].cells[kGermanColumn], "Zeile\nzwei");
  EXPECT_EQ(rows[1].section, TextSection::Strings);
}

TEST_F(LanguageTest, MessagesDialogCaptionsAndHelpFileFollowTheLanguage) {
  ScriptedUserInterface ui;
  // The queued No answers the confirmation that ShowMessage shows further down.
  ui.QueueAnswer(Button::No);
  SetActiveLanguage(1);
  SelectHelpFile();
  EXPECT_EQ(Message(TextTable::MainWindow, "IDS_13"), "Die Datei existiert nicht!");
  EXPECT_EQ(ButtonCaption(Button::Yes), "&Ja");
  EXPECT_EQ(ButtonCaption(Button::No), "&Nein");
  EXPECT_EQ(MessageTitle(MessageType::Confirmation), "Bestätigen");
  EXPECT_EQ(HelpFileName(), "KRAWT32G.HLP");
  EXPECT_EQ(UnitCaptionAt(UnitKind::Power, 0), "PS");
  // The caption follows the language, while the unit text stored in files stays English.
  EXPECT_EQ(UnitTableText(UnitKind::Power, 0), "HP");  // what the files store
  EXPECT_EQ(ShowMessage(ui, TextTable::MainWindow, MessageType::Confirmation, "IDS_21",
                        {Button::Yes, Button::No}),
            Button::No);
  EXPECT_EQ(ui.Messages().back().text, "Projekt vor dem Schließen speichern?");

  SetActiveLanguage(0);
  SelectHelpFile();
  EXPECT_EQ(Message(TextTable::MainWindow, "IDS_13"), "File does not exist!");
  EXPECT_EQ(ButtonCaption(Button::No), "&No");
  EXPECT_EQ(HelpFileName(), "KRAWT32.HLP");
  EXPECT_EQ(UnitCaptionAt(UnitKind::Power, 0), "HP");
  // IDS_13 exists in the main window's table but not in the About table, so this lookup throws.
  EXPECT_THROW(Message(TextTable::About, "IDS_13"), std::logic_error);  // keys are per table
}

TEST_F(LanguageTest, AnyOtherIndexIsEnglishAndAnEmptyCellFallsBackToEnglish) {
  SetActiveLanguage(7);
  // Index 7 is not a language SetActiveLanguage takes, so English is selected.
  EXPECT_EQ(ActiveLanguage(), 0);
  EXPECT_EQ(TranslateIn(TextTable::MainWindow, TextSection::Strings, "IDS_13", 1),
            "File does not exist!");  // the Danish column is empty
}

TEST(TranslationTables, TheSameKeyMeansDifferentTextsInDifferentTables) {
  for (int column : {kEnglishColumn, kGermanColumn}) {
    // IDS_11 is looked up in two tables and must differ in both English and German.
    EXPECT_NE(TranslateIn(TextTable::MainWindow, TextSection::Strings, "IDS_11", column),
              TranslateIn(TextTable::MessageHolder, TextSection::Strings, "IDS_11", column));
  }
}

TEST(TranslationTables, EveryRowHasGermanThatDiffersFromEnglishUnlessTheWordIsTheSame) {
  for (TextTable table : kAllTextTables) {
    for (const TranslationRow& row : TableRows(table)) {
      const std::string& english = row.cells[kEnglishColumn];
      const std::string& german = row.cells[kGermanColumn];
      const std::string where = std::string(TableFileName(table)) + " " + row.key;
      EXPECT_FALSE(german.empty()) << where;
      // Identical German and English is allowed only for entries of kSameInGerman, such as units,
      // currency signs and numbers.
      if (german == english) {
        EXPECT_TRUE(kSameInGerman.count(english)) << where << ": " << english;
      }
    }
  }
}

// Every "IDS_" key written in the program's sources is in English and German in a table that
// the same source file names (the main window's when it names none).
TEST(TranslationTables, EveryMessageKeyOfTheSourcesIsTranslated) {
  // Only quoted keys such as "IDS_12" count, while the second pattern collects every TextTable::
  // name mentioned in a file.
  const std::regex keyPattern("\"(IDS_[0-9]+)\"");
  const std::regex tablePattern("TextTable::([A-Za-z]+)");
  const std::map<std::string, TextTable> tableNames = {
      {"MainWindow", TextTable::MainWindow}, {"About", TextTable::About},
      {"Mail", TextTable::Mail}, {"AppSelect", TextTable::AppSelect},
      {"SetupOverview", TextTable::SetupOverview}, {"Setup", TextTable::Setup},
      {"Logo", TextTable::Logo}, {"Export", TextTable::Export},
      {"ReportForm", TextTable::ReportForm}, {"MessageHolder", TextTable::MessageHolder},
      {"HelpWindow", TextTable::HelpWindow}, {"MeasuredData", TextTable::MeasuredData},
      {"Portfolio", TextTable::Portfolio}};
  int keys = 0;
  // Walks every .cpp and .h file under WATTORA_SOURCE_DIR, reading each whole into a string.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(WATTORA_SOURCE_DIR)) {
    const auto extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".h") continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    const std::string source = text.str();
    std::set<TextTable> tables;
    for (std::sregex_iterator it(source.begin(), source.end(), tablePattern), end; it != end; ++it) {
      // Names missing from tableNames are ignored rather than failing the test.
      if (tableNames.count((*it)[1])) tables.insert(tableNames.at((*it)[1]));
    }
    if (tables.empty()) tables.insert(TextTable::MainWindow);
    for (std::sregex_iterator it(source.begin(), source.end(), keyPattern), end; it != end; ++it) {
      ++keys;
      bool found = false;
      for (TextTable table : tables) {
        // TranslateIn yields nothing for an unknown key, which the check below treats as not found
        // in that table.
        const auto english = TranslateIn(table, TextSection::Strings, (*it)[1].str(), kEnglishColumn);
        const auto german = TranslateIn(table, TextSection::Strings, (*it)[1].str(), kGermanColumn);
        // A key passes if, in any of the file's tables, its German differs from its English or its
        // English is in kSameInGerman.
        found = found || (english && german && *english != *german) ||
                (english && kSameInGerman.count(std::string(*english)));
      }
      EXPECT_TRUE(found) << entry.path() << ": " << (*it)[1];
    }
  }
  // Guards against a walk that finds no keys at all, which would let every check above pass
  // vacuously.
  EXPECT_GT(keys, 50);
}

}  // namespace
}  // namespace wattora
