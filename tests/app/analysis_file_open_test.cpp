// The questions the open command asks about a read file, and what it applies of it.
#include "app/main_window.h"
#include "app/analysis_file_session.h"
#include "app/analysis_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/number_notation.h"
#include "files/analysis_file_reader.h"
#include "files/file_test_support.h"
#include "ui/translation_table.h"

namespace wattora {
namespace {

using testing::CrLf;
using testing::RequiredFanSections;
using testing::TestWindow;

// The file read, the check pass, the table rebuilt for the file's application and units, the
// load pass.
struct Reading : TestWindow {
  // The document as parsed from the bytes, kept so tests can look at its application type, project
  // name and legacy flag after Read returns.
  AnalysisDocument document;
  // Results of both passes are kept apart so a test can tell which pass stopped: a malformed line
  // stops the check pass, while a value question stops the load pass.
  FileReadResult check;
  FileReadResult load;

  // Runs the check pass first and returns false at once if it is incomplete, so load then keeps
  // its default value. The application is set from the document before the table is rebuilt,
  // because the table must match the file's application. Any type other than kFileTypePump is
  // treated as a fan.
  bool Read(std::string_view bytes) {
    document = ReadAnalysisDocument(bytes);
    check = CheckAnalysisDocument(state, document);
    if (!check.complete) return false;
    state.record.Application =
        document.applicationType == kFileTypePump ? ApplicationKind::Pump : ApplicationKind::Fan;
    RebuildParameterTable(state);
    load = LoadAnalysisDocument(state, document);
    return load.complete;
  }
  // Message keys in the order the user interface received them, so tests can compare both which
  // questions were asked and their sequence.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& m : ui.Messages()) keys.push_back(m.key);
    return keys;
  }
  // Positions start at 1, as the loop over ParameterCount below shows. The pointer from At is
  // dereferenced without a check, so the position must exist in the current table.
  float Value(int position) const { return state.table.At(position)->currentValue; }
};

// Takes the lines by value and appends to that copy, so the caller's vector stays unchanged and
// calls can be nested.
std::vector<std::string> With(std::vector<std::string> lines, std::initializer_list<std::string> more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// The required sections with the value after `section` replaced (or the section and its
// value removed when `value` is null).
std::vector<std::string> Replaced(std::string_view section, const char* value) {
  // The section must appear in the required sections with a value line after it. Erasing [it, it +
  // 2) removes both the header and its value line.
  std::vector<std::string> lines = RequiredFanSections();
  auto it = std::find(lines.begin(), lines.end(), section);
  if (value == nullptr) lines.erase(it, it + 2);
  else *(it + 1) = value;
  return lines;
}

// With only the eight required sections, no message is raised, the file is not legacy, and the
// project name stays empty.
TEST(AnalysisFileOpen, RequiredSectionsAloneMakeACompleteFile) {
  Reading r;  // no "[FILE INFO]" at all: the reader does not look at it
  ASSERT_TRUE(r.Read(CrLf(RequiredFanSections())));
  EXPECT_TRUE(r.Keys().empty());
  EXPECT_EQ(r.document.applicationType, kFileTypeFan);
  EXPECT_FALSE(r.document.Legacy());
  EXPECT_EQ(r.document.projectName, "");
}

struct CompletenessCase {
  const char* name;
  std::vector<std::string> lines;
  const char* key;  // nullptr: complete
};

// Prints the case name so a failing parameter is named in gtest's output.
std::ostream& operator<<(std::ostream& os, const CompletenessCase& c) { return os << c.name; }

class Completeness : public ::testing::TestWithParam<CompletenessCase> {};

// Only the check pass runs here. An incomplete file must give exactly one error with an OK button
// and must leave the fan pressure unit as it was.
TEST_P(Completeness, ReportsTheFirstMissingSection) {
  const CompletenessCase& c = GetParam();
  Reading r;
  const UnitSettings before = r.state.units;
  const FileReadResult result = CheckAnalysisDocument(r.state, ReadAnalysisDocument(CrLf(c.lines)));
  if (c.key == nullptr) {
    EXPECT_TRUE(result.complete);
    EXPECT_TRUE(r.ui.Messages().empty());
    return;
  }
  EXPECT_FALSE(result.complete);
  ASSERT_EQ(r.ui.Messages().size(), 1u);
  EXPECT_EQ(r.ui.Messages()[0].key, c.key);
  EXPECT_EQ(r.ui.Messages()[0].type, MessageType::Error);
  EXPECT_EQ(r.ui.Messages()[0].buttons, std::vector<Button>{Button::OK});
  EXPECT_EQ(r.state.units.FanPressureUnit, before.FanPressureUnit);
}

// Keys map to the first failing section: IDS_9 for application, flow lock or system; IDS_10 for
// curve; IDS_11 for an unknown application or a pressure index invalid for it; IDS_12 for flow;
// IDS_13 for power; IDS_14 for currency. Matching is case-sensitive ("fan" fails). Values and
// section lines are trimmed of spaces, but a tab after a section name makes the line ordinary.
// Pressure 5 is valid for a pump but not for a fan. A legacy file with [UNITS] needs no flow,
// power or currency.
INSTANTIATE_TEST_SUITE_P(
    Files, Completeness,
    ::testing::Values(
        CompletenessCase{"empty", {}, "IDS_9"},
        CompletenessCase{"no application", Replaced("[APPLICATION]", nullptr), "IDS_9"},
        CompletenessCase{"lower-case application", Replaced("[APPLICATION]", "fan"), "IDS_9"},
        CompletenessCase{"no flow lock", Replaced("[FLOWLOCK]", nullptr), "IDS_9"},
        CompletenessCase{"flow lock 2", Replaced("[FLOWLOCK]", "2"), "IDS_9"},
        CompletenessCase{"no system", Replaced("[SYSTEM]", nullptr), "IDS_9"},
        CompletenessCase{"system 0", Replaced("[SYSTEM]", "0"), "IDS_9"},
        CompletenessCase{"no curve", Replaced("[CURVE]", nullptr), "IDS_10"},
        CompletenessCase{"cooling tower", Replaced("[APPLICATION]", "COOLING TOWER"), "IDS_11"},
        CompletenessCase{"fan pressure 5", Replaced("[PRESSURE]", "5"), "IDS_11"},
        CompletenessCase{"fan pressure 12", Replaced("[PRESSURE]", "12"), "IDS_11"},
        CompletenessCase{"no flow", Replaced("[FLOW]", nullptr), "IDS_12"},
        CompletenessCase{"fan flow 6", Replaced("[FLOW]", "6"), "IDS_12"},
        CompletenessCase{"no power", Replaced("[POWER]", nullptr), "IDS_13"},
        CompletenessCase{"no currency", Replaced("[CURRENCY]", nullptr), "IDS_14"},
        CompletenessCase{"currency 4", Replaced("[CURRENCY]", "4"), "IDS_14"},
        CompletenessCase{"spaces around values", Replaced("[SYSTEM]", "  4  "), nullptr},
        CompletenessCase{"section line with spaces",
                         With(Replaced("[CURVE]", nullptr), {"   [CURVE] ", "HORIZONTAL"}), nullptr},
        CompletenessCase{"section line with a tab",
                         With(Replaced("[CURVE]", nullptr), {"[CURVE]\t", "HORIZONTAL"}), "IDS_10"},
        CompletenessCase{"pump pressure 5",
                         With({"[APPLICATION]", "PUMP"}, {"[PRESSURE]", "5", "[FLOW]", "4", "[POWER]", "1",
                                                          "[CURRENCY]", "3", "[FLOWLOCK]", "0",
                                                          "[SYSTEM]", "1", "[CURVE]", "NON-HORIZONTAL"}),
                         nullptr},
        CompletenessCase{"pump flow 5",
                         With({"[APPLICATION]", "PUMP"}, {"[PRESSURE]", "5", "[FLOW]", "5", "[POWER]", "1",
                                                          "[CURRENCY]", "3", "[FLOWLOCK]", "0",
                                                          "[SYSTEM]", "1", "[CURVE]", "NON-HORIZONTAL"}),
                         "IDS_12"},
        // Pressure is judged by the application read before it.
        CompletenessCase{"pressure before application",
                         With({"[PRESSURE]", "0"}, {"[APPLICATION]", "FAN", "[CURVE]", "HORIZONTAL",
                                                    "[FLOW]", "0", "[POWER]", "0", "[CURRENCY]", "0",
                                                    "[FLOWLOCK]", "1", "[SYSTEM]", "4"}),
                         "IDS_11"},
        CompletenessCase{"legacy without flow, power and currency",
                         {"[APPLICATION]", "FAN", "[UNITS]", "0", "[CURVE]", "HORIZONTAL",
                          "[FLOWLOCK]", "1", "[SYSTEM]", "1"},
                         nullptr}));

// The appended "9" after [SYSTEM] is not taken, and the "1" after it is an ordinary line. [PROJECT
// NAME] takes the next line, "[NOT A SECTION]", as its value. The later currency, curve and
// flow-lock values replace those in the required sections.
TEST(AnalysisFileOpen, LaterAcceptedValuesWinAndUnknownBracketsAreOrdinaryLines) {
  Reading r;
  ASSERT_TRUE(r.Read(CrLf(With(RequiredFanSections(),
                               {"[SYSTEM]", "9", "1", "[PROJECT NAME]", "[NOT A SECTION]",
                                "[CURRENCY]", "2", "x", "[CURVE]", "NON-HORIZONTAL", "[FLOWLOCK]", "0"}))));
  EXPECT_EQ(r.document.projectName, "[NOT A SECTION]");
  EXPECT_EQ(r.state.record.Comparison(), ComparisonSystem::ConstantVolume);
  EXPECT_EQ(r.state.units.CurrencySymbol, "\xE2\x82\xAC");
  EXPECT_FALSE(r.state.form.Checked("HORIZ"));
  EXPECT_TRUE(r.state.form.Checked("LOCKA149"));
}

TEST(AnalysisFileOpen, ALaterApplicationAsksForItsUnitsAgain) {
  // Pressure index 5 exists for a pump only: after the switch to a fan it must not stay.
  Reading r;
  // The pressure index 5 is accepted while the application is PUMP, then judged again when FAN
  // follows.
  const std::vector<std::string> pumpFirst = {"[APPLICATION]", "PUMP", "[PRESSURE]", "5",
                                              "[FLOW]", "4"};
  std::vector<std::string> lines = pumpFirst;
  lines.insert(lines.end(), {"[APPLICATION]", "FAN", "[CURVE]", "HORIZONTAL", "[POWER]", "0",
                             "[CURRENCY]", "0", "[FLOWLOCK]", "1", "[SYSTEM]", "4"});
  // Only IDS_11 is reported, so the check stops at the first failing section rather than listing
  // every problem.
  EXPECT_FALSE(r.Read(CrLf(lines)));
  EXPECT_EQ(r.Keys(), std::vector<std::string>{"IDS_11"});

  Reading again;
  // Appending a fan-valid pressure after the switch makes the same file complete, with the later
  // index 2 in effect.
  ASSERT_TRUE(again.Read(CrLf(With(lines, {"[PRESSURE]", "2", "[FLOW]", "1"}))));
  EXPECT_EQ(again.state.units.FanPressureUnit, 2);
}

// The check pass sets units from the file but does not touch table values, form text or the curve
// checkbox. The load pass then stores those and leaves the units alone.
TEST(AnalysisFileOpen, CheckPassAppliesUnitsAndStoresNothing) {
  Reading r;
  r.state.table.At(1)->currentValue = 5;
  r.state.form.SetText("PREPFOR", "before");
  const std::string bytes = CrLf(With({"[APPLICATION]", "PUMP", "[PRESSURE]", "3", "[FLOW]", "2",
                                       "[POWER]", "1", "[CURRENCY]", "3", "[CURRENCY-C1]", "  kr.-SEK ",
                                       "[FLOWLOCK]", "0", "[SYSTEM]", "3", "[CURVE]", "NON-HORIZONTAL",
                                       "[CUSTOMER INFO]", "Someone", "[DATA RUXS]", "P001=A1-01=12;"},
                                      {}));
  const AnalysisDocument document = ReadAnalysisDocument(bytes);
  ASSERT_TRUE(CheckAnalysisDocument(r.state, document).complete);
  EXPECT_EQ(document.applicationType, kFileTypePump);
  EXPECT_EQ(r.state.units.PumpPressureUnit, 3);
  EXPECT_EQ(r.state.units.PumpFlowUnit, 2);
  EXPECT_EQ(r.state.units.FanPressureUnit, 0);
  EXPECT_EQ(r.state.units.PowerUnit, 1);
  EXPECT_EQ(r.state.units.CurrencyChoice, 3);
  // "  kr.-SEK " is trimmed to "kr.-SEK" and then cut to four characters, giving "kr.-".
  EXPECT_EQ(r.state.units.CurrencySymbol, "kr.-");  // the first four characters
  EXPECT_EQ(r.Value(1), 5);
  EXPECT_EQ(r.state.form.Text("PREPFOR"), "before");
  // HORIZ stays checked although the file says NON-HORIZONTAL, because the curve is applied only
  // in the load pass.
  EXPECT_TRUE(r.state.form.Checked("HORIZ"));

  // The load pass leaves the units alone.
  r.state.units.PumpPressureUnit = 0;
  r.state.record.Application = ApplicationKind::Pump;
  RebuildParameterTable(r.state);
  ASSERT_TRUE(LoadAnalysisDocument(r.state, document).complete);
  EXPECT_EQ(r.state.units.PumpPressureUnit, 0);
  EXPECT_EQ(r.Value(1), 12);
  EXPECT_EQ(r.state.form.Text("PREPFOR"), "Someone");
  EXPECT_EQ(r.state.form.Text("Titlefor"), "");
  EXPECT_EQ(r.state.record.Comparison(), ComparisonSystem::DamperOrValve);  // code 3
}

TEST(AnalysisFileOpen, FixedCurrenciesTakeTheirOwnSymbol) {
  // Currency indices 0 to 2 have fixed symbols, and any [CURRENCY-C1] line is ignored. The pound
  // symbol keeps its trailing space.
  for (auto [index, symbol] : {std::pair{"0", "$"}, {"1", "\xC2\xA3 "}, {"2", "\xE2\x82\xAC"}}) {
    Reading r;
    ASSERT_TRUE(r.Read(CrLf(With(Replaced("[CURRENCY]", index), {"[CURRENCY-C1]", "XY"}))));
    EXPECT_EQ(r.state.units.CurrencySymbol, symbol);
  }
}

// Customer lines fill ten form fields in order, and cost lines fill four, counting across every
// section of the same name in the file. Once all are filled, further lines are dropped.
TEST(AnalysisFileOpen, CustomerAndCostLinesAreCountedOverTheWholeFile) {
  Reading r;
  const std::string long70(70, 'c');
  const std::string name25 = "Crane and rigging, 2 days";
  std::vector<std::string> lines = RequiredFanSections();
  lines.push_back("[CUSTOMER INFO]");
  lines.push_back("  " + long70);
  for (int i = 2; i <= 10; ++i) lines.push_back(i == 5 ? "" : "customer " + std::to_string(i));
  // The cost name has 28 characters and is cut to 25. "" and "x" fill the second and third cost
  // fields.
  lines.insert(lines.end(), {"[COST INFO]", name25 + "!!!", "", "x"});
  // "eleventh" finds all ten customer fields filled. "fourth" is the fourth cost line overall,
  // after three in the first section.
  lines.insert(lines.end(), {"[CUSTOMER INFO]", "eleventh", "[COST INFO]", "fourth"});
  ASSERT_TRUE(r.Read(CrLf(lines)));
  // 60 characters counting the two leading spaces, so 2 + 58 of the c's.
  EXPECT_EQ(r.state.form.Text("PREPFOR"), "  " + long70.substr(0, 58));  // the line's first 60 characters
  EXPECT_EQ(r.state.form.Text("Companyfor"), "customer 3");
  EXPECT_EQ(r.state.form.Text("AddressFor2"), "");
  EXPECT_EQ(r.state.form.Text("EmailFor"), "customer 10");
  // Cost lines fill OTHER1_INI_C, OTHER2_INI_C, OTHER1_INI_D and OTHER2_INI_D in turn.
  // OTHER1_ANU_C gets none of the four.
  EXPECT_EQ(r.state.form.Text("OTHER1_INI_C"), name25);
  EXPECT_EQ(r.state.form.Text("OTHER2_INI_C"), "");
  EXPECT_EQ(r.state.form.Text("OTHER1_INI_D"), "x");
  EXPECT_EQ(r.state.form.Text("OTHER2_INI_D"), "fourth");
  EXPECT_EQ(r.state.form.Text("OTHER1_ANU_C"), "");
}

TEST(AnalysisFileOpen, ValuesUpToOneAboveTheMaximumLoad) {
  Reading r;  // hours per day: 1 to 24
  // 25 is one above the maximum of 24 and is stored without a question. 0.5 is below the minimum
  // of 1.
  ASSERT_TRUE(r.Read(CrLf(With(RequiredFanSections(),
                               {"[DATA RUXS]", "P001=A1-01=25;", "P002=A1-02=1;", "P003=A1-03=0.5;"}))));
  EXPECT_EQ(r.Value(1), 25);
  EXPECT_EQ(r.Value(2), 1);
  // 52 is the value position 3 already held. StopAtQuestion shows the same 52 when nothing was
  // stored there.
  EXPECT_EQ(r.Value(3), 52);  // below the minimum: kept, after a question
  ASSERT_EQ(r.ui.Messages().size(), 1u);
}

TEST(AnalysisFileOpen, ValueOutOfRangeAsksAndKeepsTheValue) {
  Reading r;
  // Yes lets the read go on after the range question.
  r.ui.QueueAnswer(Button::Yes);
  // 25.01 exceeds the maximum plus one, so it is asked about, unlike 25 above.
  ASSERT_TRUE(r.Read(CrLf(With(RequiredFanSections(), {"[DATA RUXS]", "P001=A1-01=25.01;", "P002=A1-02=5;"}))));
  EXPECT_EQ(r.Value(1), 24);
  EXPECT_EQ(r.Value(2), 5);
  ASSERT_EQ(r.ui.Messages().size(), 1u);
  const MessageRequest& m = r.ui.Messages()[0];
  EXPECT_EQ(m.type, MessageType::Error);
  EXPECT_EQ(m.buttons, (std::vector<Button>{Button::Yes, Button::Abort}));
  // Lines are separated by \r, and the limits are shown with two decimals.
  EXPECT_EQ(m.text, "Hours per day out of range!\r\rMinimum: 1.00\rMaximum: 24.00\r\rContinue?");
}

TEST(AnalysisFileOpen, TheRangeMessageNamesTheParameterInTheLanguage) {
  Reading r;
  // The language is reset before any assertion, so a failing assertion cannot leave German active
  // for later tests.
  SetActiveLanguage(1);
  const bool read = r.Read(CrLf(With(RequiredFanSections(), {"[DATA RUXS]", "P001=A1-01=25.01;"})));
  SetActiveLanguage(0);
  ASSERT_TRUE(read);
  ASSERT_EQ(r.ui.Messages().size(), 1u);
  EXPECT_EQ(r.ui.Messages()[0].text.rfind("Stunden pro Tag au\u00DFerhalb des zul\u00E4ssigen Bereichs!\r", 0), 0u)
      << r.ui.Messages()[0].text;
  // Every parameter has its words in both languages, the English ones being the table's own.
  for (int position = 1; position <= r.state.table.ParameterCount(); ++position) {
    const ParameterEntry& entry = *r.state.table.At(position);
    // Field names pad the number to two digits: number 7 gives "A107" and number 12 gives "A112".
    const std::string field = "A1" + std::string(entry.number < 10 ? "0" : "") + std::to_string(entry.number);
    EXPECT_EQ(TranslateIn(TextTable::MessageHolder, TextSection::Other, field, kEnglishColumn), entry.description)
        << field;
  }
}

TEST(AnalysisFileOpen, RangeLimitsFollowTheDisplayNotation) {
  Reading r;
  // The notation chosen here shows the maximum with dots for thousands and a comma for decimals,
  // as the expected text below requires.
  ApplyNumberNotation(r.state.units, 2);
  ASSERT_TRUE(r.Read(CrLf(With(RequiredFanSections(), {"[DATA RUXS]", "P009=A1-09=-1;"}))));
  ASSERT_EQ(r.ui.Messages().size(), 1u);
  EXPECT_NE(r.ui.Messages()[0].text.find("Maximum: 100.000.000,00"), std::string::npos);
}

// One questioned data line, the message key and type it must raise, and the answer that stops the
// read.
struct StopCase {
  const char* line;
  const char* key;
  MessageType type;
  Button stop;
};

std::ostream& operator<<(std::ostream& os, const StopCase& c) { return os << c.line; }

class StopAtQuestion : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopAtQuestion, GoesOnOrStopsTheRead) {
  const StopCase& c = GetParam();
  // P002 comes before the questioned line and P003 after it, and customer info follows the data,
  // so a stop shows what was stored and what was skipped.
  const std::string bytes = CrLf(With(RequiredFanSections(),
                                      {"[DATA RUXS]", "P002=A1-02=3;", c.line, "P003=A1-03=9;",
                                       "[CUSTOMER INFO]", "Someone"}));
  // A malformed line is asked about in the check pass, the others when values are stored.
  const bool malformed = std::string_view(c.key) == "IDS_8";
  {
    // No answer is queued, so the default answer goes on. P003 is then stored and the customer
    // line applied.
    Reading r;  // going on: each question once
    ASSERT_TRUE(r.Read(bytes));
    ASSERT_EQ(r.Keys(), std::vector<std::string>{c.key});
    EXPECT_EQ(r.ui.Messages()[0].type, c.type);
    EXPECT_EQ(r.Value(3), 9);
    EXPECT_EQ(r.state.form.Text("PREPFOR"), "Someone");
  }
  Reading r;  // stopping: values stored before stay, nothing else is applied
  r.ui.QueueAnswer(c.stop);
  EXPECT_FALSE(r.Read(bytes));
  // A stop in the check pass means the load pass never ran, so no value checks apply in that case.
  const FileReadResult& stopped = malformed ? r.check : r.load;
  EXPECT_FALSE(stopped.complete);
  EXPECT_TRUE(stopped.stopped);
  if (!malformed) {
    EXPECT_EQ(r.Value(2), 3);
    // P002 was stored before the stop, while P003 keeps its earlier 52.
    EXPECT_EQ(r.Value(3), 52);
  }
  EXPECT_EQ(r.state.form.Text("PREPFOR"), "");
  EXPECT_EQ(r.ui.Messages().size(), 1u);  // no completeness message after a stop
}

INSTANTIATE_TEST_SUITE_P(
    Questions, StopAtQuestion,
    ::testing::Values(StopCase{"P001=A1-01=24", "IDS_8", MessageType::Confirmation, Button::Cancel},
                      StopCase{"P060=A1-01=24;", "IDS_6", MessageType::Confirmation, Button::Abort},
                      StopCase{"P001=A1-60=24;", "IDS_5", MessageType::Error, Button::Abort},
                      StopCase{"P001=A1-01=99;", "IDS_1", MessageType::Error, Button::Abort}));

TEST(AnalysisFileOpen, MalformedLineBeepsAndNamesItsLineOnce) {
  Reading r;
  // An empty value after the last "=" makes the line malformed.
  ASSERT_TRUE(r.Read(CrLf(With(RequiredFanSections(), {"[DATA RUXS]", "P001=A1-01=;"}))));
  ASSERT_EQ(r.ui.Messages().size(), 1u);
  // The 16 lines of the eight required sections plus [DATA RUXS] put the data line at 18, counting
  // from 1.
  EXPECT_EQ(r.ui.Messages()[0].text, "Error in line : 18 !");
  EXPECT_EQ(r.ui.Messages()[0].buttons, (std::vector<Button>{Button::OK, Button::Cancel}));
  EXPECT_EQ(r.ui.Beeps(), 1);

  // Stopping in the check pass: no units applied.
  Reading s;
  s.ui.QueueAnswer(Button::Cancel);
  // The file asks for power unit 1, but Cancel stops the check pass before any unit is applied, so
  // PowerUnit stays 0.
  const FileReadResult check = CheckAnalysisDocument(
      s.state, ReadAnalysisDocument(CrLf(With(Replaced("[POWER]", "1"), {"[DATA RUXS]", "P001=A1-01=;"}))));
  EXPECT_TRUE(check.stopped);
  EXPECT_FALSE(check.complete);
  EXPECT_EQ(s.state.units.PowerUnit, 0);
}

TEST(AnalysisFileOpen, StopOnTheLastLineStillStops) {
  Reading r;
  r.ui.QueueAnswer(Button::Cancel);
  // A malformed line at the end of the file still ends the check with stopped set and complete
  // clear.
  const FileReadResult result =
      CheckAnalysisDocument(r.state, ReadAnalysisDocument(CrLf(With(RequiredFanSections(), {"[DATA RUXS]", "P001=A1-01=x"}))));
  EXPECT_TRUE(result.stopped);
  EXPECT_FALSE(result.complete);
}

TEST(AnalysisFileOpen, LegacyFilesFixTheirUnits) {
  // For a pump, [UNITS] 1 gives pressure unit 0, while 0 and 3 give 1. Each case starts from
  // non-default units to show which ones a legacy file resets.
  struct Case { const char* application; const char* units; int pumpPressure; } cases[] = {
      {"PUMP", "1", 0}, {"PUMP", "0", 1}, {"PUMP", "3", 1}, {"FAN", "4", 0}};
  for (const Case& c : cases) {
    Reading r;
    UnitSettings& u = r.state.units;
    u.FanPressureUnit = 3;
    u.FanFlowUnit = 5;
    u.PumpPressureUnit = 4;
    u.PumpFlowUnit = 4;
    u.PowerUnit = 1;
    u.CurrencyChoice = 2;
    u.CurrencySymbol = "\xE2\x82\xAC";
    // [POWER] 1 and [CURRENCY] 2 are in the file, yet the power and currency units end at 0 and
    // "$".
    ASSERT_TRUE(r.Read(CrLf({"[APPLICATION]", c.application, "[UNITS]", c.units, "[POWER]", "1", "[CURRENCY]", "2",
                             "[CURVE]", "HORIZONTAL", "[FLOWLOCK]", "1", "[SYSTEM]", "5", "[DATA RUXS]",
                             "P004=A1-04=10;"})))
        << c.application << c.units;
    EXPECT_TRUE(r.document.Legacy());
    EXPECT_EQ(r.state.units.PowerUnit, 0);
    EXPECT_EQ(r.state.units.CurrencyChoice, 0);
    EXPECT_EQ(r.state.units.CurrencySymbol, "$");
    // Only the file's own application has its units reset, and the other application's pressure
    // unit keeps its earlier value.
    if (std::string_view(c.application) == "PUMP") {
      EXPECT_EQ(r.state.units.PumpPressureUnit, c.pumpPressure);
      EXPECT_EQ(r.state.units.PumpFlowUnit, 0);
      EXPECT_EQ(r.state.units.FanPressureUnit, 3);
    } else {
      EXPECT_EQ(r.state.units.FanPressureUnit, 0);
      EXPECT_EQ(r.state.units.FanFlowUnit, 0);
      EXPECT_EQ(r.state.units.PumpPressureUnit, 4);
    }
    // The file value 10 becomes 0.1, since a legacy file stores this value in hundredths.
    EXPECT_FLOAT_EQ(r.Value(4), 0.1f);  // held in hundredths
  }
}

// The open command asks about malformed lines in its first pass and about the values in
// the file's order in its second, each question once.
TEST(AnalysisFileOpen, TheOpenCommandAsksEachQuestionOnceInOrder) {
  const std::string bytes = CrLf(With(RequiredFanSections(), {"[DATA RUXS]", "P001=A1-01=99;", "P002=A1-02=x",
                                                              "P060=A1-01=24;", "P001=A1-60=24;"}));
  Reading r;
  EXPECT_EQ(OpenAnalysisBytes(r.state, bytes, "x.DMC"), OpenOutcome::Loaded);
  // The malformed line at 19 is asked first in the check pass, then the other three in file order
  // during the load pass.
  EXPECT_EQ(r.Keys(), (std::vector<std::string>{"IDS_8", "IDS_1", "IDS_6", "IDS_5"}));
  EXPECT_EQ(r.ui.Messages()[0].text, "Error in line : 19 !");
  EXPECT_EQ(r.ui.Beeps(), 1);
  EXPECT_EQ(r.state.record.CurrentFileName, "x.DMC");

  // OK answers the malformed-line question and goes on, then Abort answers IDS_1. The remaining
  // questions are never asked, and the file name is not recorded.
  Reading stopped;  // Abort at the second pass's first question: the rest is not asked
  stopped.ui.QueueAnswer(Button::OK);
  stopped.ui.QueueAnswer(Button::Abort);
  EXPECT_EQ(OpenAnalysisBytes(stopped.state, bytes, "x.DMC"), OpenOutcome::Refused);
  EXPECT_EQ(stopped.Keys(), (std::vector<std::string>{"IDS_8", "IDS_1"}));
  EXPECT_EQ(stopped.state.record.CurrentFileName, "");
}

}  // namespace
}  // namespace wattora
