// The analysis document on its own, without a window: what reading a file finds, and that a
// document read, written and read again comes back equal.
#include "files/analysis_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "app/analysis_file_session.h"
#include "app/cli/calc_command.h"
#include "app/main_window.h"
#include "app/analysis_generator.h"
#include "app/energy_presenter.h"
#include "files/analysis_file_reader.h"
#include "files/analysis_file_writer.h"
#include "files/file_test_support.h"
#include "session/field_binding.h"
#include "ui/scripted_user_interface.h"

namespace wattora {
namespace {

using testing::CrLf;
using testing::ReadBytes;
using testing::RequiredFanSections;

// Written and read back; a file's findings are not written.
AnalysisDocument WrittenAndRead(const AnalysisDocument& document) {
  // The fixed date text keeps both writes identical. The findings of the result come only from the
  // read, since formatting does not write them.
  return ReadAnalysisDocument(FormatAnalysisFile(document, "1.1.2000"));
}

TEST(AnalysisDocument, FindingsComeInOrder) {
  std::vector<std::string> lines = {"[APPLICATION]", "PUMP", "[UNITS]", "1", "[DATA RUXS]",
                                    "P001=A1-01=;", "P002=A1-02=5;", "P003=A1-03=x"};
  const AnalysisDocument legacy = ReadAnalysisDocument(CrLf(lines));
  const FileFinding missing{FileFindingKind::MissingSection, 0, MissingSection::ApplicationFlowLockOrSystem};
  EXPECT_EQ(legacy.findings, (std::vector<FileFinding>{{FileFindingKind::MalformedLine, 6},
                                                       {FileFindingKind::MalformedLine, 8},
                                                       {FileFindingKind::LegacyLayout},
                                                       missing}));
  EXPECT_TRUE(legacy.Legacy());
  EXPECT_EQ(legacy.Missing(), MissingSection::ApplicationFlowLockOrSystem);
  EXPECT_EQ(legacy.pressureUnit, 0);  // legacy pump files say 1 for PSI
  ASSERT_EQ(legacy.parameters.size(), 1u);
  EXPECT_EQ(legacy.parameters[0].position, 2);
  EXPECT_EQ(legacy.parameters[0].value, 5.0f);

  const AnalysisDocument complete = ReadAnalysisDocument(CrLf(RequiredFanSections()));
  EXPECT_TRUE(complete.findings.empty());
  EXPECT_TRUE(complete.Complete());
  EXPECT_FALSE(complete.Legacy());
}

TEST(AnalysisDocument, ParameterLinesKeepTheirDecimalsAndWords) {
  std::vector<std::string> lines = RequiredFanSections();
  // "0.0800" gives four decimals. The note loses its outer spaces but keeps the spaces inside it,
  // and "P9,=" still yields position 9.
  lines.insert(lines.end(), {"[DATA RUXS]", "P004=A1-04=0.0800;   ct     Electricity cost   ",
                             "P9,==A1-01=24;Hours"});
  const AnalysisDocument document = ReadAnalysisDocument(CrLf(lines));
  ASSERT_EQ(document.parameters.size(), 2u);
  EXPECT_EQ(document.parameters[0].decimals, 4);
  EXPECT_EQ(document.parameters[0].note, "ct     Electricity cost");
  EXPECT_EQ(document.parameters[1].position, 9);
  EXPECT_EQ(document.parameters[1].note, "Hours");
  const std::string written = FormatAnalysisFile(document, "d");
  // The value field is padded to its width again.
  EXPECT_NE(written.find("\r\nP004=A1-04=0.0800;" + std::string(8, ' ') + "ct     Electricity cost\r\n"),
            std::string::npos);
  EXPECT_NE(written.find("\r\nP009=A1-01=24;" + std::string(12, ' ') + "Hours\r\n"), std::string::npos);
}

TEST(AnalysisDocument, EconomicsOnlyAfterTheInfoLines) {
  AnalysisDocument document = ReadAnalysisDocument(CrLf(RequiredFanSections()));
  // Customer texts that look like the section line stay text when written, so no economics are
  // read back.
  document.customer[0] = "[ECONOMICS]";  // a text, not a section, inside "[INFO]"
  document.customer[9] = "years=3";
  const std::string without = FormatAnalysisFile(document, "d");
  EXPECT_FALSE(ReadAnalysisDocument(without).economics.has_value());
  EXPECT_EQ(WrittenAndRead(document), document);

  document.economics = std::vector<std::string>{"years=20", "discount=3.5", "escalation=-1", "co2=0.25"};
  const std::string with = FormatAnalysisFile(document, "d");
  // The file as before, then the section.
  EXPECT_EQ(with, without + "[ECONOMICS]\r\nyears=20\r\ndiscount=3.5\r\nescalation=-1\r\nco2=0.25\r\n");
  EXPECT_EQ(WrittenAndRead(document), document);

  // Anywhere else the line is an ordinary line of its section.
  std::vector<std::string> lines = RequiredFanSections();
  // Here [ECONOMICS] comes before [INFO], or right after a single info line, so neither occurrence
  // follows the full info block and both stay ordinary lines.
  lines.insert(lines.end(), {"[ECONOMICS]", "years=20", "[INFO]", "a", "[ECONOMICS]", "years=20"});
  EXPECT_FALSE(ReadAnalysisDocument(CrLf(lines)).economics.has_value());
  // A known section line after it ends it.
  lines = RequiredFanSections();
  lines.insert(lines.end(), {"[INFO]", "", "", "", "", "", "", "", "", "", " [ECONOMICS] ", "years=20", "",
                             "[PROJECT NAME]", "", "co2=1"});
  const AnalysisDocument read = ReadAnalysisDocument(CrLf(lines));
  // The spaces around the section line are ignored. The section ends at [PROJECT NAME], so co2=1
  // after it does not join, and the empty line is dropped.
  EXPECT_EQ(read.economics, std::vector<std::string>{"years=20"});
  EXPECT_TRUE(read.findings.empty());
}

// Every .DMC and .RUX example in the source tree must read as complete with parameters and
// round-trip unchanged; at least three must exist, so an empty or moved directory fails.
TEST(AnalysisDocumentRoundTrip, EveryExampleComesBackEqual) {
  int examples = 0;
  for (const auto& entry : std::filesystem::directory_iterator(WATTORA_SOURCE_EXAMPLES)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".DMC" && extension != ".RUX") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++examples;
    AnalysisDocument first = ReadAnalysisDocument(ReadBytes(entry.path().string()));
    ASSERT_TRUE(first.Complete());
    EXPECT_FALSE(first.parameters.empty());
    // A legacy file is written in today's layout, its units already taken over.
    std::erase_if(first.findings, [](const FileFinding& f) { return f.kind == FileFindingKind::LegacyLayout; });
    EXPECT_TRUE(first.findings.empty());
    EXPECT_EQ(WrittenAndRead(first), first);
  }
  EXPECT_GE(examples, 3);
}

// A text as people type them: code-page letters, spaces, now and then one that reads like a
// section line.
std::string SomeText(std::mt19937& rng, std::size_t max) {
  static const char* const kPieces[] = {"a", "Z", "7", " ", "-", ";", "=", "\xC3\xA4", "\xE2\x82\xAC",
                                        "\xC3\x9F", "[", "]", "\xC2\xB0"};
  static const char* const kSectionLike[] = {"[DATA RUXS]", "  [UNITS]", "[INFO] ", "[FLOW]\t"};
  // One call in ten returns a section-like line with stray spaces or a tab, to test that written
  // texts are not read back as sections.
  if (rng() % 10 == 0) return kSectionLike[rng() % std::size(kSectionLike)];
  std::string text;
  // n counts pieces from 0 to max, not characters.
  for (std::size_t n = rng() % (max + 1); n > 0; --n) text += kPieces[rng() % std::size(kPieces)];
  return text;
}

TEST(AnalysisDocumentRoundTrip, RandomAnalysesComeBackEqual) {
  // Both generators use seed 18, so a failing analysis number repeats on every run.
  testing::AnalysisGenerator generator(18);
  std::mt19937 rng(18);
  for (int n = 0; n < 300; ++n) {
    SCOPED_TRACE("analysis " + std::to_string(n));
    const CalcRequest request = generator.Next();
    ScriptedUserInterface ui;
    MainWindow state(ui);
    std::string problem;
    ASSERT_NE(ExecuteCalcRequest(request, state, problem), CalcOutcome::WrongRequest) << problem;
    state.form.SetText("QNUM", SomeText(rng, kProjectNameLength));
    for (std::string_view field : kCustomerFields) state.form.SetText(field, SomeText(rng, kCustomerTextLength));
    for (std::string_view field : kCostNameFields) state.form.SetText(field, SomeText(rng, kCostNameLength));
    // The texts are stored into the lists and the table before the document is taken, so the
    // document is built from the texts just set.
    RebuildTextLists(state);
    StoreFieldsToTable(state);
    const AnalysisDocument saved = DocumentOfAnalysis(state);

    const AnalysisDocument first = WrittenAndRead(saved);
    EXPECT_TRUE(first.findings.empty());
    // The first write may normalise the document, so stability is checked from the first read on,
    // while the fields below are compared directly with the saved document.
    EXPECT_EQ(WrittenAndRead(first), first);
    // What the analysis holds comes through the first write already.
    EXPECT_EQ(first.applicationType, saved.applicationType);
    EXPECT_EQ(first.pressureUnit, saved.pressureUnit);
    EXPECT_EQ(first.flowUnit, saved.flowUnit);
    EXPECT_EQ(first.currencySymbol, saved.currencySymbol);
    EXPECT_EQ(first.systemCode, saved.systemCode);
    EXPECT_EQ(first.customer, saved.customer);
    ASSERT_EQ(first.parameters.size(), saved.parameters.size());
    for (std::size_t i = 0; i < saved.parameters.size(); ++i) {
      EXPECT_EQ(first.parameters[i].position, saved.parameters[i].position);
      EXPECT_EQ(first.parameters[i].number, saved.parameters[i].number);
      EXPECT_EQ(first.parameters[i].decimals, saved.parameters[i].decimals);
    }
  }
}

}  // namespace
}  // namespace wattora
