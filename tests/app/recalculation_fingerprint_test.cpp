// The recalculation gives bit-identical results to the build the fingerprint list was recorded
// from: a few hundred random analyses, and the examples, each followed by further edits through
// the event path (new shaft power and heads, costs, curve form, comparison system, steps), are
// fingerprinted after every step; figures, labels, fields, messages, chart points and the
// revisions a view syncs by all enter the fingerprint.
//
// The list was recorded before the recalculation was made faster and is not to be recorded
// again to make a change pass: a difference means a figure, a text or a chart point changed.
// (Recording, for a deliberate change of results only: WATTORA_RECORD_FINGERPRINTS=PATH.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/number_notation.h"
#include "app/analysis_generator.h"
#include "app/analysis_steps.h"
#include "app/cli/cli_actions.h"
#include "app/session_fingerprint.h"
#include "portable_random.h"
#include "test_support.h"

namespace wattora::testing {
namespace {

constexpr int kAnalyses = 300;
constexpr int kFollowUps = 6;

// Edits after the analysis is in place, drawn from `rng`; each is fingerprinted.
class FollowUps {
 public:
  FollowUps(MainWindow& window, unsigned seed) : w_(window), rng_(seed) {}

  void Next() {
    switch (Int(0, 9)) {
      case 0:
      case 1:  // a new shaft power below the motor power
        Set("A122", FieldValue("A105") * Real(0.4, 1.0), 1);
        break;
      case 2: Set("A120", FieldValue("A120") * Real(0.8, 1.2), 2); break;
      case 3: Set(Int(0, 1) ? "A121" : "A123", FieldValue("A120") * Real(0, 0.5), 2); break;
      case 4:
        Set(Int(0, 1) ? "A104" : "A109", Real(0.01, 0.3) * (Int(0, 1) ? 1 : 100000), 3);
        break;
      case 5: Set("A" + std::to_string(Int(126, 143)), Real(0, 40000), 0); break;
      case 6: {
        static const char* const kClicks[] = {"HORIZ", "R1",       "R2",      "R4",
                                              "R5",    "LOCKA149", "RESTORE2"};
        ClickComponent(w_, kClicks[Int(0, 6)]);
        break;
      }
      case 7: TabClick(w_, Int(1, 5)); break;
      case 8:  // the advanced page: a new peak efficiency, then back to step 2
        ClickComponent(w_, "ADVANCED");
        Set("A145", Real(60, 92), 1);
        ClickComponent(w_, "GOBACKSTEP2");
        break;
      case 9:  // the same text again
        Set("A122", FieldValue("A122"), 1);
        break;
    }
  }

 private:
  int Int(int lo, int hi) { return rng_.Int(lo, hi); }
  double Real(double lo, double hi) { return rng_.Real(lo, hi); }
  double FieldValue(std::string_view field) {
    return ParseDisplayNumber(w_.units, w_.form.Text(field));
  }
  void Set(std::string_view field, double value, int decimals) {
    SetComponentText(w_, field, FormatDisplayNumber(w_.units, value, decimals));
  }

  MainWindow& w_;
  PortableRandom rng_;
};

std::uint64_t Fingerprint(const MainWindow& w, const ScriptedUserInterface& ui) {
  testing::Fingerprint f;
  f.Integer(SessionFingerprint(w, ui));
  f.Integer(static_cast<std::uint64_t>(ui.Beeps()));
  for (const std::string& request : ui.Requests()) f.Text(request);
  return f.Value();
}

// One line per session: its name and the fingerprints after the request and each follow-up.
std::string RunSession(const std::string& name, const CalcRequest& request, unsigned seed) {
  ScriptedUserInterface ui;
  MainWindow w(ui);
  std::string problem;
  const CalcOutcome outcome = ExecuteCalcRequest(request, w, problem);
  std::ostringstream line;
  line << name << ' ' << static_cast<int>(outcome) << ' ' << std::hex << Fingerprint(w, ui);
  FollowUps followUps(w, seed);
  for (int i = 0; i < kFollowUps; ++i) {
    followUps.Next();
    line << ' ' << Fingerprint(w, ui);
  }
  return line.str();
}

std::vector<std::string> AllSessions() {
  std::vector<std::string> lines;
  AnalysisGenerator generator(20261213);
  for (int n = 0; n < kAnalyses; ++n) {
    lines.push_back(RunSession("random" + std::to_string(n), generator.Next(), 1000u + n));
  }
  const char* examples[] = {"fan_office_tower.DMC", "pump_chilled_water_metric.DMC",
                            "legacy_cooling_pump.RUX"};
  unsigned seed = 1;
  for (const char* example : examples) {
    CalcRequest request;
    request.file = std::string(WATTORA_SOURCE_EXAMPLES_DIR) + "/" + example;
    for (int run = 0; run < 3; ++run) lines.push_back(RunSession(example, request, seed++));
  }
  return lines;
}

TEST(RecalculationFingerprints, SessionsStayBitIdentical) {
  TerminateHookGuard hook;
  const std::vector<std::string> actual = AllSessions();
  if (const char* record = std::getenv("WATTORA_RECORD_FINGERPRINTS")) {
    std::ofstream out(record, std::ios::binary);
    for (const std::string& line : actual) out << line << '\n';
    GTEST_SKIP() << "recorded " << actual.size() << " sessions to " << record;
  }
  std::ifstream in(WATTORA_FINGERPRINT_LIST, std::ios::binary);
  ASSERT_TRUE(in) << WATTORA_FINGERPRINT_LIST;
  std::vector<std::string> expected;
  for (std::string line; std::getline(in, line);) expected.push_back(line);
  ASSERT_EQ(actual.size(), expected.size());
  int differing = 0;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (actual[i] != expected[i] && ++differing <= 5) {
      ADD_FAILURE() << "session differs:\n  recorded " << expected[i] << "\n  now      "
                    << actual[i];
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace wattora::testing
