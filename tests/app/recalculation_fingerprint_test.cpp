// The recalculation gives bit-identical results to the build the fingerprint list was recorded
// from: a few hundred random analyses, and the examples, each followed by further edits through
// the event path (new shaft power and heads, costs, curve form, comparison system, steps), are
// fingerprinted after every step; figures, labels, fields, messages, chart points and the
// revisions a view syncs by all enter the fingerprint. A session that differs is run again cut
// into parts (the JSON, each kind of component, each chart, each figure of each system, each
// cost), and the failure names the parts that differ from the recorded ones.
//
// The list was recorded before the recalculation was made faster and is not to be recorded
// again to make a change pass: a difference means a figure, a text or a chart point changed.
// (Recording, for a deliberate change of results only: WATTORA_RECORD_FINGERPRINTS=PATH; the
// parts, from sessions that agree with the list only: WATTORA_RECORD_FINGERPRINT_PARTS=PATH.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <iomanip>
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

// A session's fingerprints after the request and each follow-up, and its parts: each part's
// fingerprints over all those steps, so that a changed session can say what changed.
struct SessionRecord {
  std::string line;   // name, outcome, the fingerprint after each step
  std::string parts;  // name, then each part's fingerprint (16 bits, hex)
  std::vector<std::string> partNames;
};

SessionRecord RunSession(const std::string& name, const CalcRequest& request, unsigned seed,
                         bool withParts) {
  ScriptedUserInterface ui;
  MainWindow w(ui);
  std::string problem;
  const CalcOutcome outcome = ExecuteCalcRequest(request, w, problem);
  std::ostringstream line;
  line << name << ' ' << static_cast<int>(outcome) << ' ' << std::hex << Fingerprint(w, ui);
  std::vector<SessionParts::Part> parts;
  if (withParts) parts = SessionParts::Of(w, ui);
  const auto addStep = [&] {
    if (!withParts) return;
    const std::vector<SessionParts::Part> step = SessionParts::Of(w, ui);
    for (std::size_t i = 0; i < parts.size() && i < step.size(); ++i) {
      testing::Fingerprint f;
      f.Integer(parts[i].second);
      f.Integer(step[i].second);
      parts[i].second = f.Value();
    }
  };
  FollowUps followUps(w, seed);
  for (int i = 0; i < kFollowUps; ++i) {
    followUps.Next();
    line << ' ' << Fingerprint(w, ui);
    addStep();
  }
  SessionRecord record;
  record.line = line.str();
  if (!withParts) return record;
  std::ostringstream partLine;
  partLine << name << std::hex << std::setfill('0');
  for (const auto& [partName, value] : parts) {
    partLine << ' ' << std::setw(4) << ((value ^ (value >> 16) ^ (value >> 32) ^ (value >> 48)) & 0xffff);
    record.partNames.push_back(partName);
  }
  record.parts = partLine.str();
  return record;
}

// Every session, in the recorded order; `withParts(i)` says whether session i is cut into parts
// too (that takes three times as long, so it is done where it is needed).
std::vector<SessionRecord> AllSessions(const std::function<bool(std::size_t)>& withParts) {
  std::vector<SessionRecord> sessions;
  AnalysisGenerator generator(20261213);
  for (int n = 0; n < kAnalyses; ++n) {
    sessions.push_back(RunSession("random" + std::to_string(n), generator.Next(), 1000u + n,
                                  withParts(sessions.size())));
  }
  const char* examples[] = {"fan_office_tower.DMC", "pump_chilled_water_metric.DMC",
                            "legacy_cooling_pump.RUX"};
  unsigned seed = 1;
  for (const char* example : examples) {
    CalcRequest request;
    request.file = std::string(WATTORA_SOURCE_EXAMPLES_DIR) + "/" + example;
    for (int run = 0; run < 3; ++run) {
      sessions.push_back(RunSession(example, request, seed++, withParts(sessions.size())));
    }
  }
  return sessions;
}

std::vector<std::string> ReadLines(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Words(const std::string& line, char separator = ' ') {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; std::getline(in, word, separator);) words.push_back(word);
  return words;
}

// Which steps and which parts of a session differ from what was recorded.
std::string Difference(const std::string& recorded, const std::string& now,
                       const std::string& recordedParts, const SessionRecord& session,
                       const std::vector<std::string>& recordedNames) {
  std::ostringstream out;
  const std::vector<std::string> before = Words(recorded), after = Words(now);
  out << "session " << (after.empty() ? "?" : after[0]);
  if (before.size() > 1 && after.size() > 1 && before[1] != after[1]) out << ": the outcome of opening changed";
  for (std::size_t i = 2; i < before.size() && i < after.size(); ++i) {
    if (before[i] != after[i]) {
      out << (i == 2 ? ": differs after the request" : ": differs from follow-up ")
          << (i == 2 ? "" : std::to_string(i - 2));
      break;
    }
  }
  if (recordedNames != session.partNames) {
    out << "; the parts themselves are no longer those recorded";
    return out.str();
  }
  const std::vector<std::string> partsBefore = Words(recordedParts), partsAfter = Words(session.parts);
  std::vector<std::string> changed;
  for (std::size_t i = 1; i < partsBefore.size() && i < partsAfter.size(); ++i) {
    if (partsBefore[i] != partsAfter[i] && i - 1 < session.partNames.size()) changed.push_back(session.partNames[i - 1]);
  }
  out << "; changed: ";
  if (changed.empty()) out << "(no part tells; two part fingerprints happened to agree)";
  for (std::size_t i = 0; i < changed.size(); ++i) out << (i ? ", " : "") << changed[i];
  out << "\n  recorded " << recorded << "\n  now      " << now;
  return out.str();
}

TEST(RecalculationFingerprints, SessionsStayBitIdentical) {
  TerminateHookGuard hook;
  const bool recordParts = std::getenv("WATTORA_RECORD_FINGERPRINT_PARTS") != nullptr;
  // Every tenth session is cut into parts too, to hold the recorded parts to the same results.
  const std::vector<SessionRecord> sessions =
      AllSessions([&](std::size_t i) { return recordParts || i % 10 == 0; });
  const std::vector<std::string> expected = ReadLines(WATTORA_FINGERPRINT_LIST);
  if (const char* record = std::getenv("WATTORA_RECORD_FINGERPRINTS")) {
    std::ofstream out(record, std::ios::binary);
    for (const SessionRecord& session : sessions) out << session.line << '\n';
    GTEST_SKIP() << "recorded " << sessions.size() << " sessions to " << record;
  }
  ASSERT_FALSE(expected.empty()) << WATTORA_FINGERPRINT_LIST;
  ASSERT_EQ(sessions.size(), expected.size());
  if (recordParts) {
    // Parts are recorded only from sessions that agree with the recorded fingerprints, so that
    // they describe the same results.
    for (std::size_t i = 0; i < sessions.size(); ++i) ASSERT_EQ(sessions[i].line, expected[i]);
    std::ofstream out(std::getenv("WATTORA_RECORD_FINGERPRINT_PARTS"), std::ios::binary);
    for (std::size_t i = 0; i < sessions[0].partNames.size(); ++i) out << (i ? "|" : "") << sessions[0].partNames[i];
    out << '\n';
    for (const SessionRecord& session : sessions) out << session.parts << '\n';
    GTEST_SKIP() << "recorded the parts of " << sessions.size() << " sessions";
  }
  const std::vector<std::string> parts = ReadLines(WATTORA_FINGERPRINT_PARTS);
  ASSERT_EQ(parts.size(), sessions.size() + 1) << WATTORA_FINGERPRINT_PARTS;
  const std::vector<std::string> partNames = Words(parts[0], '|');
  std::vector<std::size_t> differing;
  for (std::size_t i = 0; i < sessions.size(); ++i) {
    if (sessions[i].line != expected[i]) {
      differing.push_back(i);
    } else if (!sessions[i].parts.empty()) {
      // The same session with other parts: the way a session is cut into parts changed.
      EXPECT_EQ(sessions[i].partNames, partNames);
      EXPECT_EQ(sessions[i].parts, parts[i + 1]);
    }
  }
  if (!differing.empty()) {
    // Run the sessions again, cut into parts, up to the fifth that differs.
    if (differing.size() > 5) differing.resize(5);
    const std::vector<SessionRecord> again = AllSessions(
        [&](std::size_t i) { return std::find(differing.begin(), differing.end(), i) != differing.end(); });
    for (std::size_t i : differing) {
      ADD_FAILURE() << Difference(expected[i], again[i].line, parts[i + 1], again[i], partNames);
    }
  }
  EXPECT_EQ(std::count_if(sessions.begin(), sessions.end(),
                          [&](const SessionRecord& s) { return s.line != expected[&s - sessions.data()]; }),
            0);
}

}  // namespace
}  // namespace wattora::testing
