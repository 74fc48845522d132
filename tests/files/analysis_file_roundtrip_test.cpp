// Files written by the program read back to the same analysis, and files that are not what
// the writer makes are loaded or refused in the system's own words, never worse.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "app/main_window.h"
#include "app/energy_presenter.h"
#include "file_test_support.h"
#include "app/analysis_commands.h"
#include "files/analysis_file_reader.h"
#include "app/analysis_file_session.h"
#include "files/analysis_file_writer.h"
#include "files/parameter_line.h"
#include "options/memory_settings_store.h"

namespace wattora {
namespace {

using testing::CrLf;
using testing::RequiredFanSections;
using testing::TempFolder;
using testing::TestWindow;
using testing::WriteBytes;

// Characters of the code page, with the ones the program's users type most.
const std::vector<std::string> kAlphabet = [] {
  // Each multi-byte entry counts as one character of the list, so Text counts characters rather
  // than bytes, and a field may hold more bytes than its length.
  std::vector<std::string> chars;
  for (char c = 'a'; c <= 'z'; ++c) chars.emplace_back(1, c);
  for (char c = 'A'; c <= 'Z'; ++c) chars.emplace_back(1, c);
  for (const char* c : {"0", "7", " ", "-", ".", ",", "&", "@", "/", "(", ";", "=",
                        "\xC2\xA3", "\xE2\x82\xAC", "\xC3\xA4", "\xC3\xB6", "\xC3\xBC", "\xC3\x84",
                        "\xC3\x96", "\xC3\x9C", "\xC3\x9F", "\xC3\xA9", "\xC2\xB0"}) {
    chars.emplace_back(c);
  }
  return chars;
}();

// The generator is seeded, so a failing seed gives the same analysis again. Every draw comes from
// the one rng_, so the order of the calls in Fill decides which analysis a seed produces.
class RandomAnalysis {
 public:
  explicit RandomAnalysis(unsigned seed) : rng_(seed) {}

  // Fills the window's state with a random analysis, as a user could have entered it.
  void Fill(MainWindowState& s) {
    const bool pump = Int(0, 1) == 1;
    s.record.Application = pump ? ApplicationKind::Pump : ApplicationKind::Fan;
    UnitSettings& u = s.units;
    // Both fan and pump units are drawn over their full ranges, though the round-trip test
    // compares only the pair of the chosen application.
    u.FanPressureUnit = Int(0, kFanPressureUnitCount - 1);
    u.FanFlowUnit = Int(0, kFanFlowUnitCount - 1);
    u.PumpPressureUnit = Int(0, kPumpPressureUnitCount - 1);
    u.PumpFlowUnit = Int(0, kPumpFlowUnitCount - 1);
    u.PowerUnit = Int(0, 1);
    u.CurrencyChoice = Int(0, 3);
    // CustomCurrency is trimmed and at most 4 characters. UpdateCurrencySymbol then derives
    // CurrencySymbol from the choice, and that symbol is what the test compares.
    u.CustomCurrency = Text(4, true);
    UpdateCurrencySymbol(u);
    // The table is rebuilt after the application and units are set. Each entry then gets a value
    // drawn uniformly in double from its own minValue..maxValue and stored as float.
    RebuildParameterTable(s);
    for (int position = 1; position <= s.table.ParameterCount(); ++position) {
      ParameterEntry& e = *s.table.At(position);
      const double value = std::uniform_real_distribution<double>(e.minValue, e.maxValue)(rng_);
      e.currentValue = static_cast<float>(value);
    }
    s.form.SetChecked("HORIZ", Int(0, 1) == 1);
    // Exactly one of the two lock boxes is set; the round-trip test compares only LOCKA144.
    s.form.SetChecked(Int(0, 1) == 1 ? "LOCKA144" : "LOCKA149", true);
    const ComparisonSystem systems[] = {ComparisonSystem::ConstantVolume, ComparisonSystem::Cycling,
                                        ComparisonSystem::DamperOrValve, ComparisonSystem::InletGuideVanes};
    // Pumps draw from the first three systems only; fans draw from all four.
    s.record.SetComparison(systems[Int(0, pump ? 2 : 3)]);
    // Only the project name is trimmed, so customer and cost texts may start or end with a space.
    s.form.SetText("QNUM", Text(kProjectNameLength, true));
    for (std::string_view field : kCustomerFields) s.form.SetText(field, Text(kCustomerTextLength, false));
    for (std::string_view field : kCostNameFields) s.form.SetText(field, Text(kCostNameLength, false));
    // Called once every text is set, as the other tests do before DocumentOfAnalysis.
    RebuildTextLists(s);
  }

 private:
  // Inclusive on both ends, so Int(0, 1) is a fair coin.
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // Up to `max` characters; `trimmed` texts have no space at either end (the reader
  // removes those from values that do not read like a section line). Now and then the text
  // reads like a section line.
  std::string Text(std::size_t max, bool trimmed) {
    static const char* const kSectionLike[] = {"[DATA RUXS]", "[APPLICATION]", "  [UNITS]", "[INFO] ",
                                               "[CUSTOMER INFO]", "[FLOW]\t", "[COST INFO]"};
    // The index is drawn on every call. A section-like text is returned only when it fits within
    // max and a further draw of 0..9 gives 0, about one call in ten. Entries with surrounding
    // spaces or a tab are returned as they are, even for trimmed texts.
    if (const std::string_view like = kSectionLike[Int(0, std::size(kSectionLike) - 1)];
        like.size() <= max && Int(0, 9) == 0) {
      return std::string(like);
    }
    // Length 0 is possible and gives an empty text. Example: length 3 with spaces drawn at
    // positions 0 and 2 and trimmed set gives 'x', the middle character, then 'x'.
    const int length = Int(0, static_cast<int>(max));
    std::string text;
    for (int i = 0; i < length; ++i) {
      const std::string& c = kAlphabet[static_cast<std::size_t>(Int(0, int(kAlphabet.size()) - 1))];
      if (trimmed && c == " " && (i == 0 || i == length - 1)) {
        text += 'x';
        continue;
      }
      text += c;
    }
    return text;
  }

  std::mt19937 rng_;
};

// Builds the value the reader should give back: the value written with the decimals FileDecimals
// gives for the step, then parsed again. Example: step 100 gives 2 decimals, so 0.12345 is written
// as 0.12 and must read back as 0.12f.
float RoundedAsWritten(const ParameterEntry& e) {
  const std::string text = FixedText(e.currentValue, FileDecimals(e.step));
  return static_cast<float>(std::stod(text));
}

// The 300 seeds reuse one path, each write replacing the last, and one settings store serves every
// iteration.
TEST(AnalysisFileRoundTrip, RandomAnalysesComeBackWithEveryValue) {
  TempFolder folder;
  MemorySettingsStore store;
  const std::string path = folder / "random.DMC";
  for (unsigned seed = 1; seed <= 300; ++seed) {
    TestWindow written;
    RandomAnalysis(seed).Fill(written.state);
    WriteBytes(path, FormatAnalysisFile(DocumentOfAnalysis(written.state), "1.1.2000"));

    TestWindow read;
    // The open must load and show no message. The text streamed after the second assertion is
    // built only on failure, when a message exists.
    ASSERT_EQ(OpenNamedAnalysis(read.state, store, path), OpenOutcome::Loaded) << "seed " << seed;
    ASSERT_TRUE(read.ui.Messages().empty()) << "seed " << seed << ": " << read.ui.Messages()[0].text;

    const MainWindowState& a = written.state;
    const MainWindowState& b = read.state;
    SCOPED_TRACE("seed " + std::to_string(seed));
    const bool pump = a.record.Application == ApplicationKind::Pump;
    EXPECT_EQ(b.record.Application, a.record.Application);
    // Only the units of the written application are compared; the other application's pair is not
    // checked.
    EXPECT_EQ(pump ? b.units.PumpPressureUnit : b.units.FanPressureUnit,
              pump ? a.units.PumpPressureUnit : a.units.FanPressureUnit);
    EXPECT_EQ(pump ? b.units.PumpFlowUnit : b.units.FanFlowUnit, pump ? a.units.PumpFlowUnit : a.units.FanFlowUnit);
    EXPECT_EQ(b.units.PowerUnit, a.units.PowerUnit);
    EXPECT_EQ(b.units.CurrencyChoice, a.units.CurrencyChoice);
    EXPECT_EQ(b.units.CurrencySymbol, a.units.CurrencySymbol);
    EXPECT_EQ(b.form.Checked("HORIZ"), a.form.Checked("HORIZ"));
    EXPECT_EQ(b.form.Checked("LOCKA144"), a.form.Checked("LOCKA144"));
    EXPECT_EQ(b.record.Comparison(), a.record.Comparison());
    EXPECT_EQ(b.form.Text("QNUM"), a.form.Text("QNUM"));
    // The load is expected to put the project name into QNUM1 as well as QNUM.
    EXPECT_EQ(b.form.Text("QNUM1"), a.form.Text("QNUM"));
    for (std::string_view field : kCustomerFields) EXPECT_EQ(b.form.Text(field), a.form.Text(field)) << field;
    for (std::string_view field : kCostNameFields) EXPECT_EQ(b.form.Text(field), a.form.Text(field)) << field;
    ASSERT_EQ(b.table.ParameterCount(), a.table.ParameterCount());
    // Values are compared exactly against the rounded text value, not against the value before
    // writing.
    for (int position = 1; position <= a.table.ParameterCount(); ++position) {
      EXPECT_EQ(b.table.At(position)->currentValue, RoundedAsWritten(*a.table.At(position)))
          << "position " << position;
    }
  }
}

// Per the comment below, characters outside Windows-1252 become '?' while code-page characters
// survive. A line break in the project name becomes a space in the document.
TEST(AnalysisFileRoundTrip, TextsOutsideTheCodePageBecomeQuestionMarks) {
  testing::ActiveAnalysis w;
  w.state.form.SetText("PREPFOR", "\xCE\xA9hm \xE2\x82\xAC");  // Omega is not in Windows-1252
  w.state.form.SetText("QNUM", "Line\nbreak");
  RebuildTextLists(w.state);
  TestWindow r;
  // Works on bytes without a file. The test checks against the target state first, then rebuilds
  // its table, then loads, and both check and load must report complete.
  const AnalysisDocument document = ReadAnalysisDocument(FormatAnalysisFile(DocumentOfAnalysis(w.state), "d"));
  ASSERT_TRUE(CheckAnalysisDocument(r.state, document).complete);
  RebuildParameterTable(r.state);
  ASSERT_TRUE(LoadAnalysisDocument(r.state, document).complete);
  EXPECT_EQ(r.state.form.Text("PREPFOR"), "?hm \xE2\x82\xAC");
  EXPECT_EQ(document.projectName, "Line break");
}

// Bytes of a complete fan file written by the program.
std::string WrittenFan() {
  // The fixed texts 'Tower' and 'Ann' give the odd-file cases anchors to find and an expected
  // project name.
  testing::ActiveAnalysis w;
  w.state.form.SetText("QNUM", "Tower");
  w.state.form.SetText("PREPFOR", "Ann");
  StoreFieldsToTable(w.state);
  RebuildTextLists(w.state);
  return FormatAnalysisFile(DocumentOfAnalysis(w.state), "1/2/2024");
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
  // Searching resumes after the inserted text, so a replacement that contains the searched text is
  // not matched again. Example: replacing "\r\n" by "\0\r\n" changes each line end once.
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// One odd input: its bytes, whether the open should load, the message keys expected in order, and
// the project name expected after a load.
struct OddFile {
  const char* name;
  std::string bytes;
  bool loads;
  std::vector<std::string> keys;  // every message shown, in order
  std::string project = {};       // the project name after a load
};

// Prints only the name, so gtest shows a readable parameter in failures.
std::ostream& operator<<(std::ostream& os, const OddFile& f) { return os << f.name; }

std::vector<OddFile> MakeOddFiles() {
  const std::string fan = WrittenFan();
  // Only the required fan sections, with the final CR LF cut off, so the file ends inside its last
  // line.
  std::string noLastEnd = CrLf(RequiredFanSections());
  noLastEnd.resize(noLastEnd.size() - 2);
  std::string nul = fan;
  // Two NUL bytes go right after the first letter of 'Ann'; the expected project name stays
  // 'Tower'.
  nul.insert(nul.find("Ann") + 1, std::string("\0\0", 2));
  const std::string longLine(100000, '7');
  std::mt19937 rng(7);
  // 10 << 20 bytes (10 MiB) of pseudo-random data from the fixed seed 7, so every run sees the
  // same garbage.
  std::string garbage(10u << 20, '\0');
  for (char& c : garbage) c = static_cast<char>(rng());
  std::string lines = fan;
  // A second copy of three sections, each with a 100000-character value, goes before the data
  // section. The expected project name is 30 sevens, so this later section's value is the one
  // loaded, cut to 30 characters.
  lines.insert(lines.find("[DATA RUXS]"), "[CUSTOMER INFO]\r\n" + longLine + "\r\n[PROJECT NAME]\r\n" + longLine +
                                              "\r\n[SYSTEM]\r\n" + longLine + "\r\n");
  std::string data = fan;
  // A second data section holds one parameter line whose ';' lies far past the end the parser
  // accepts. The file still loads, showing key IDS_8.
  data.insert(data.find("[INFO]"), "[DATA RUXS]\r\nP001=A1-01=" + longLine + ";\r\n");
  // Every refused case shows IDS_9 alone. A file with LF-only line ends loads, but one with
  // CR-only line ends does not.
  return {
      {"lone LF line ends", Replace(fan, "\r\n", "\n"), true, {}, "Tower"},
      {"lone CR line ends", Replace(fan, "\r\n", "\r"), false, {"IDS_9"}},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + fan, true, {}, "Tower"},
      {"NUL bytes in a text", nul, true, {}, "Tower"},
      {"NUL bytes everywhere", Replace(fan, "\r\n", std::string("\0\r\n", 3)), false, {"IDS_9"}},
      {"lines of 100000 characters", lines, true, {}, std::string(30, '7')},
      {"a parameter line of 100000 characters", data, true, {"IDS_8"}, "Tower"},
      {"10 MB of garbage", garbage, false, {"IDS_9"}},
      {"no line end after the last line", noLastEnd, true, {}, ""},
      {"only line ends", std::string(1000, '\n'), false, {"IDS_9"}},
  };
}

class OddFiles : public ::testing::TestWithParam<OddFile> {};

// The window starts as a pump analysis named 'Before'. A load must switch it to fan with the
// expected name, and a refusal must leave both unchanged. Each open must finish within 5 seconds.
TEST_P(OddFiles, LoadOrAreRefusedWithTheSystemsMessage) {
  const OddFile& f = GetParam();
  TempFolder folder;
  MemorySettingsStore store;
  testing::ActiveAnalysis w(ApplicationKind::Pump);
  w.state.form.SetText("QNUM", "Before");
  const std::string path = folder / "odd.DMC";
  WriteBytes(path, f.bytes);
  const auto start = std::chrono::steady_clock::now();
  const OpenOutcome outcome = OpenNamedAnalysis(w.state, store, path);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(outcome, f.loads ? OpenOutcome::Loaded : OpenOutcome::Refused);
  EXPECT_EQ(w.Keys(), f.keys);
  if (f.loads) {
    EXPECT_EQ(w.state.record.Application, ApplicationKind::Fan);
    EXPECT_EQ(w.state.form.Text("QNUM"), f.project);
  } else {
    EXPECT_EQ(w.state.record.Application, ApplicationKind::Pump);
    EXPECT_EQ(w.state.form.Text("QNUM"), "Before");
  }
}

// gtest parameter names may hold only letters, digits and underscores, so each case name is cut
// down to its letters and digits.
INSTANTIATE_TEST_SUITE_P(Files, OddFiles, ::testing::ValuesIn(MakeOddFiles()),
                         [](const auto& info) {
                           std::string name;
                           for (const char c : std::string(info.param.name)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

// The patterns show the layout: the project name comes after its section line and an empty line,
// while the first customer text follows its section line directly. The project name must be cut to
// 30 characters and the first customer text to 60.
TEST(OddFilesDetail, LongLinesAreCutWhereTheirSlotsEnd) {
  TempFolder folder;
  MemorySettingsStore store;
  TestWindow w;
  std::string bytes = WrittenFan();
  bytes = Replace(bytes, "[PROJECT NAME]\r\n\r\nTower", "[PROJECT NAME]\r\n\r\n" + std::string(100000, 'T'));
  bytes = Replace(bytes, "[CUSTOMER INFO]\r\nAnn", "[CUSTOMER INFO]\r\n" + std::string(100000, 'A'));
  WriteBytes(folder / "long.DMC", bytes);
  ASSERT_EQ(OpenNamedAnalysis(w.state, store, folder / "long.DMC"), OpenOutcome::Loaded);
  EXPECT_EQ(w.state.form.Text("QNUM"), std::string(30, 'T'));
  EXPECT_EQ(w.state.form.Text("PREPFOR"), std::string(60, 'A'));
}

}  // namespace
}  // namespace wattora
