// Thousands of random but plausible analyses through the command line's code path: whatever
// the inputs, nothing crashes, every text shown is well formed and the results that are
// computed are finite and consistent.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "analysis/number_notation.h"
#include "app/cli/calc_command.h"
#include "app/cli/calc_json.h"
#include "session/check_note.h"
#include "app/analysis_commands.h"
#include "files/file_test_support.h"
#include "options/memory_settings_store.h"
#include "app/analysis_generator.h"
#include "test_support.h"

namespace wattora {
namespace {

using testing::AnalysisGenerator;

// A number as FormatDisplayNumber writes it: digits grouped by the thousands separator and
// an optional decimal part, with an optional leading minus.
bool WellFormedNumber(const UnitSettings& units, const std::string& token) {
  // The count of characters after the first decimal separator sets how many decimals the token is
  // formatted back with; a token is well formed only if parsing and re-formatting give back
  // exactly the same text. More than four decimals is rejected before that round trip.
  const std::size_t point = token.find(units.DecimalSeparator);
  // With "." as the decimal separator, "12.50" gives 5 - 2 - 1 = 2 decimals; a token with no
  // separator gets 0.
  const int decimals = point == std::string::npos ? 0 : int(token.size() - point - 1);
  if (decimals > 4) return false;
  return FormatDisplayNumber(units, ParseDisplayNumber(units, token), decimals) == token;
}

// Every run of digits and separators in a text is a well-formed number.
void ExpectWellFormedText(const UnitSettings& units, const std::string& name, const std::string& text) {
  // Non-finite values written as words contain no digits, so the scan below would pass over them;
  // they are rejected here first.
  for (const char* bad : {"nan", "inf", "NaN", "Inf"}) {
    ASSERT_EQ(text.find(bad), std::string::npos) << name << ": " << text;
  }
  std::size_t i = 0;
  // A number starts at a digit, or at a minus sign directly followed by a digit; any other
  // character is skipped.
  while (i < text.size()) {
    const bool startsNumber = std::isdigit(static_cast<unsigned char>(text[i])) ||
                              (text[i] == '-' && i + 1 < text.size() &&
                               std::isdigit(static_cast<unsigned char>(text[i + 1])));
    if (!startsNumber) {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    // Either "." or "," joins the token only when a digit follows it, whatever the notation, so
    // "1.5, 2" gives the tokens "1.5" and "2". A separator in the wrong place stays inside the
    // token and fails the round trip.
    while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) ||
                               ((text[j] == '.' || text[j] == ',') && j + 1 < text.size() &&
                                std::isdigit(static_cast<unsigned char>(text[j + 1]))))) {
      ++j;
    }
    const std::string token = text.substr(i, j - i);
    ASSERT_TRUE(WellFormedNumber(units, token)) << name << ": '" << token << "' in '" << text << "'";
    // Scanning resumes after the token, so its own digits are never taken as the start of another
    // number.
    i = j;
  }
}

// For a pump, the throttling valve result stands in both fan-only slots, so it is checked twice.
// Constant volume input power must be the same at every percent. Cycling power must grow in
// proportion to the percent: if cycling[100] is 80, cycling[40] must be 32, within a relative
// tolerance of 1e-9.
void ExpectConsistentResults(const MainWindowState& state) {
  const PowerResults& r = state.energy.Results;
  const bool pump = state.record.Application == ApplicationKind::Pump;
  const SystemResult* results[] = {&r.DriveResult, &r.ConstantVolumeResult, &r.CyclingResult,
                                   pump ? &r.ThrottlingValveResult : &r.OutletDamperResult,
                                   pump ? &r.ThrottlingValveResult : &r.InletGuideVaneResult};
  for (const SystemResult* result : results) {
    for (double p : result->InputPower) ASSERT_TRUE(std::isfinite(p));
    for (double e : result->StepEnergy) ASSERT_TRUE(std::isfinite(e));
    ASSERT_TRUE(std::isfinite(result->AnnualEnergyCost));
  }
  const auto& constant = r.ConstantVolumeResult.InputPower;
  const auto& cycling = r.CyclingResult.InputPower;
  // The arrays are read at indices 1 to 100, so each needs at least 101 entries.
  for (int i = 2; i <= 100; ++i) {
    ASSERT_DOUBLE_EQ(constant[i], constant[1]) << "constant volume at " << i << " %";
    ASSERT_NEAR(cycling[i] / i, cycling[100] / 100, 1e-9 * std::fabs(cycling[100])) << i;
  }
}

TEST(RandomAnalyses, NeverCrashAndShowOnlyWellFormedFigures) {
  testing::TerminateHookGuard hook;
  // The fixed seed gives the same 2000 requests on every run, so a failing analysis number can be
  // run again.
  AnalysisGenerator generator(20261211);
  int completed = 0;
  constexpr int kAnalyses = 2000;
  for (int n = 0; n < kAnalyses; ++n) {
    const CalcRequest request = generator.Next();
    ScriptedUserInterface ui;
    MainWindow state(ui);
    std::string problem;
    // Only a malformed request fails here; a calculation that fails on its inputs is judged below
    // by what it showed.
    ASSERT_NE(ExecuteCalcRequest(request, state, problem), CalcOutcome::WrongRequest) << problem;
    std::string json = CalcJson(state, ui);
    // Each "\"key\":null" (10 characters) is removed first, so any "null" that is left counts as a
    // non-finite figure.
    for (std::size_t at; (at = json.find("\"key\":null")) != std::string::npos;) json.erase(at, 10);
    ASSERT_EQ(json.find("null"), std::string::npos) << "a non-finite figure in analysis " << n;
    // Only fields whose names are four characters long and begin with 'A' are scanned for numbers.
    state.form.ForEachField([&](const std::string& name, const TextField& field) {
      if (name.size() == 4 && name[0] == 'A') ExpectWellFormedText(state.units, name, field.Text());
    });
    // The payback time is written with "." whatever the notation.
    UnitSettings pointNotation;
    // The payback label is checked against this separate notation; every other label is checked
    // against the window's own units.
    ApplyNumberNotation(pointNotation, 1, {".", ","});
    state.form.ForEachLabel([&](const std::string& name, const Label& label) {
      ExpectWellFormedText(name == "PAYBACKLABEL" ? pointNotation : state.units, name, label.Caption());
    });
    // An ASSERT inside a helper or lambda returns only from that call, so fatal failures are
    // checked here to stop the loop and name the analysis.
    if (::testing::Test::HasFatalFailure()) FAIL() << "analysis " << n;
    // There are three possible endings. A failed calculation must have shown something. A finished
    // one must have consistent results and counts as completed. A step change still busy must have
    // left a message.
    if (state.CalcError) {
      // A failed calculation says so: a message box or the check note.
      ASSERT_TRUE(!ui.Messages().empty() || CheckNoteVisible(state.form)) << "analysis " << n;
    } else if (!state.StepChangeBusy) {
      ExpectConsistentResults(state);
      if (::testing::Test::HasFatalFailure()) FAIL() << "analysis " << n;
      ++completed;
    } else {
      ASSERT_FALSE(ui.Messages().empty()) << "analysis " << n << " ended early without a word";
    }
  }
  // The generator makes mostly valid analyses: most of them must get through.
  EXPECT_GT(completed, kAnalyses / 4);
}


// Values at the ends of the advanced fields' ranges, where a field that follows another
// could be given a value outside its own range.
void AddExtremeCurveValues(CalcRequest& request, std::mt19937& rng) {
  // Three picks, drawn with repeats, from these twelve fields each get either 0 or a twelve-digit
  // value. The advanced page is opened before them and step 2 is reopened after.
  static const char* const kFields[] = {"A144", "A145", "A146", "A149", "A150", "A151", "A152",
                                        "A154", "A155", "A157", "A158", "A159"};
  std::uniform_int_distribution<int> pick(0, std::size(kFields) - 1);
  request.actions.push_back({CalcAction::Kind::Click, "ADVANCED", {}});
  for (int i = 0; i < 3; ++i) {
    request.actions.push_back({CalcAction::Kind::Set, kFields[pick(rng)], rng() % 2 == 0 ? "0" : "999999999999"});
  }
  request.actions.push_back({CalcAction::Kind::Click, "GOBACKSTEP2", {}});
}

TEST(RandomAnalyses, WhatTheProgramSavesOpensAgainWithoutAQuestion) {
  testing::TerminateHookGuard hook;
  testing::TempFolder folder;
  AnalysisGenerator generator(4242);
  std::mt19937 rng(99);
  int saved = 0;
  for (int n = 0; n < 600; ++n) {
    CalcRequest request = generator.Next();
    // Only even-numbered analyses get the extreme values, so half of the saves carry ordinary
    // values.
    if (n % 2 == 0) AddExtremeCurveValues(request, rng);
    const std::string path = folder / ("analysis" + std::to_string(n) + ".DMC");
    request.saveAs = path;
    ScriptedUserInterface ui;
    MainWindow state(ui);
    std::string problem;
    ASSERT_NE(ExecuteCalcRequest(request, state, problem), CalcOutcome::WrongRequest) << problem;
    // When no file was written, the analysis is skipped and does not count toward the total.
    if (!RegularFileExists(path)) continue;
    ++saved;
    testing::TestWindow reopened;
    MemorySettingsStore store;
    // The file is opened in a fresh window with an empty settings store, so nothing from the
    // saving window can help the load.
    ASSERT_EQ(OpenNamedAnalysis(reopened.state, store, path), OpenOutcome::Loaded) << "analysis " << n;
    // Any message on reopening fails the test; the request's options and actions are printed as
    // command-line flags so the case can be run again.
    if (!reopened.ui.Messages().empty()) {
      std::string actions;
      for (const auto& [key, value] : request.options) actions += " --option " + key + "=" + value;
      for (const CalcAction& a : request.actions) actions += a.kind == CalcAction::Kind::Click ? " --click " + a.name : " --set " + a.name + "=" + a.text;
      FAIL() << "analysis " << n << ": " << reopened.ui.Messages().front().text << "\n" << actions;
    }
  }
  EXPECT_GT(saved, 200);
}

}  // namespace
}  // namespace wattora
