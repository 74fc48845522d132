// Texts that read like section lines of the file: they come back as typed, and the file
// they are in still means the analysis that was saved.
#include "files/section_lines.h"

#include <gtest/gtest.h>

#include "app/energy_presenter.h"
#include "file_test_support.h"
#include "app/analysis_commands.h"
#include "app/analysis_file_session.h"
#include "files/analysis_file_writer.h"
#include "options/memory_settings_store.h"

namespace wattora {
namespace {

using testing::ActiveAnalysis;
using testing::TempFolder;
using testing::WriteBytes;

TEST(SectionLines, OnlyTextsThatReadAsSectionLinesAreMarked) {
  struct Case {
    std::string text;
    std::string line;
  };
  const Case cases[] = {
      {"[INFO]", "[INFO]\t"},
      {"  [DATA RUXS]  ", "  [DATA RUXS]  \t"},
      {"[FLOW]\t", "[FLOW]\t\t"},  // a text's own tab stays
      {"[UNITS]\t\t", "[UNITS]\t\t\t"},
      {"[info]", "[info]"},  // section lines are matched case-sensitively
      {"[INFO] x", "[INFO] x"},
      {"\t[INFO]", "\t[INFO]"},
      {"[NOT A SECTION]", "[NOT A SECTION]"},
      {"Plant\t", "Plant\t"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextLine(c.text), c.line) << c.text;
    EXPECT_EQ(TextOfLine(c.line), c.text) << c.text;
    // A reader that trims spaces only no longer sees a section line.
    EXPECT_FALSE(SectionOfLine(c.line).has_value()) << c.text;
  }
  EXPECT_EQ(SectionOfLine("  [UNITS] "), FileSection::Pressure);
  EXPECT_FALSE(SectionOfLine("[UNITS]\t").has_value());
}

struct TypedTexts {
  const char* name;
  std::vector<std::pair<std::string, std::string>> fields;
};

std::ostream& operator<<(std::ostream& os, const TypedTexts& t) { return os << t.name; }

class SectionLikeTexts : public ::testing::TestWithParam<TypedTexts> {};

// Each case turned a saved fan analysis into another one on the next open: a pump analysis,
// a legacy file (dollars, electricity cost divided by 100), a changed parameter, or
// customer and cost lists shifted by a line.
TEST_P(SectionLikeTexts, ComeBackAsTypedAndTheAnalysisStaysTheSame) {
  ActiveAnalysis saved;
  saved.state.units.CurrencyChoice = 2;
  UpdateCurrencySymbol(saved.state.units);
  for (const auto& [field, text] : GetParam().fields) saved.state.form.SetText(field, text);
  StoreFieldsToTable(saved.state);
  RebuildTextLists(saved.state);
  TempFolder folder;
  const std::string path = folder / "texts.DMC";
  WriteBytes(path, FormatAnalysisFile(DocumentOfAnalysis(saved.state), "1.1.2000"));

  ActiveAnalysis opened(ApplicationKind::Pump);
  MemorySettingsStore store;
  ASSERT_EQ(OpenNamedAnalysis(opened.state, store, path), OpenOutcome::Loaded);
  EXPECT_EQ(opened.Keys(), std::vector<std::string>{});
  EXPECT_EQ(opened.state.record.Application, ApplicationKind::Fan);
  EXPECT_EQ(opened.state.units.CurrencySymbol, saved.state.units.CurrencySymbol);
  ASSERT_EQ(opened.state.table.ParameterCount(), saved.state.table.ParameterCount());
  for (int position = 1; position <= saved.state.table.ParameterCount(); ++position) {
    EXPECT_EQ(opened.state.table.At(position)->currentValue, saved.state.table.At(position)->currentValue)
        << "position " << position;
  }
  for (const std::string_view field : kCustomerFields) {
    EXPECT_EQ(opened.state.form.Text(field), saved.state.form.Text(field)) << field;
  }
  for (const std::string_view field : kCostNameFields) {
    EXPECT_EQ(opened.state.form.Text(field), saved.state.form.Text(field)) << field;
  }
  EXPECT_EQ(opened.state.form.Text("QNUM"), saved.state.form.Text("QNUM"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SectionLikeTexts,
    ::testing::Values(
        TypedTexts{"ApplicationInTheCustomerLines", {{"PREPFOR", "[APPLICATION]"}, {"Titlefor", "PUMP"}}},
        TypedTexts{"LegacyUnitsAsTheCompany", {{"Companyfor", "[UNITS]"}}},
        TypedTexts{"ParameterLineAfterADataLine", {{"PREPFOR", "[DATA RUXS]"}, {"Titlefor", "P001=A1-01=1;"}}},
        TypedTexts{"DataLineInTheRepeatedCustomerLines", {{"ZipFor", "[DATA RUXS]"}, {"CountryFor", "P004=A1-04=9;"}}},
        TypedTexts{"CustomerSectionAsTheProjectName", {{"QNUM", "[CUSTOMER INFO]"}, {"EmailFor", "last@x.test"}}},
        TypedTexts{"InfoWithSpacesAsTheProjectName", {{"QNUM", "  [INFO]  "}}},
        TypedTexts{"SectionLinesAsCostNames",
                   {{"OTHER1_INI_C", " [SYSTEM]"}, {"OTHER2_INI_C", "1"}, {"OTHER3_ANU_D", "[COST INFO]"},
                    {"OTHER1_ANU_C", "     [CUSTOMER INFO]     "}}},
        TypedTexts{"TextsEndingInTabs", {{"PREPFOR", "[FLOW]\t"}, {"Faxfor", "[POWER]\t\t"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wattora
