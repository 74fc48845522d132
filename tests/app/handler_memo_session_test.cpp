// What handlers keep between their runs (components resolved by name, field values, label
// texts, the curve charts' points) never shows: after a change of the settings that shape
// texts, a new analysis or an opened file, a session whose handlers kept everything ends
// bit for bit where one ends whose handlers start afresh, revisions included.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analysis/number_notation.h"
#include "app/events.h"
#include "app/session_fingerprint.h"
#include "options/setup_settings.h"
#include "test_support.h"

namespace wattora::testing {
namespace {

// Copies of the examples, so that a save the session makes by mistake cannot touch them.
std::string ExampleCopy(const std::string& name) {
  const std::filesystem::path copy = std::filesystem::path(::testing::TempDir()) / ("memo_" + name);
  std::filesystem::copy_file(std::filesystem::path(WATTORA_SOURCE_EXAMPLES) / name, copy,
                             std::filesystem::copy_options::overwrite_existing);
  return copy.string();
}
const std::string& FanExample() {
  static const std::string path = ExampleCopy("fan_office_tower.DMC");
  return path;
}
const std::string& PumpExample() {
  static const std::string path = ExampleCopy("pump_chilled_water_metric.DMC");
  return path;
}

// A fan analysis typed in through the event path, its step 2 complete.
const std::vector<UserEvent> kTypedFan = {
    ClickEvent("NEWFAN"),       TabEvent("CalcPanel", 1),
    EditEvent("A104", "0.1"),   LeaveEvent("A104"),
    EditEvent("A105", "50"),    LeaveEvent("A105"),
    EditEvent("A122", "45"),    LeaveEvent("A122"),
    EditEvent("A125", "50"),    LeaveEvent("A125"),
    EditEvent("A109", "15000"), LeaveEvent("A109"),
    EditEvent("A120", "5"),     LeaveEvent("A120"),
};

void Play(TestWindow& w, const std::vector<UserEvent>& events) {
  for (const UserEvent& event : events) ASSERT_EQ(Dispatch(w.state, event), "") << event.name;
}

void OpenFile(TestWindow& w, const std::string& path) {
  w.ui.QueueFileChoice(path);
  Play(w, {MenuEvent("Open Analysis")});
}

struct Case {
  const char* what;
  std::function<void(TestWindow&)> before;  // with the handlers' memory warm
  std::function<void(TestWindow&)> change;  // what the memory must not hide
  std::vector<UserEvent> after;             // what runs the handlers again
  ApplicationKind ends = ApplicationKind::Fan;
};

std::uint64_t FingerprintAfter(const Case& c, bool forget) {
  ApplyProgramLanguage(0);  // the language is the process's, not the window's
  TestWindow w;
  w.state.options.ShowIntroduction = false;
  c.before(w);
  c.change(w);
  if (forget) w.state.handlers.Clear();
  Play(w, c.after);
  EXPECT_EQ(w.state.record.Application, c.ends);
  EXPECT_FALSE(w.state.CalcError);
  return SessionFingerprint(w.state, w.ui);
}

TEST(HandlerMemory, ASessionEndsAsOneWhoseHandlersStartAfresh) {
  const auto typedFan = [](TestWindow& w) { Play(w, kTypedFan); };
  const auto openedFan = [](TestWindow& w) { OpenFile(w, FanExample()); };
  const std::vector<UserEvent> newShaftPower = {EditEvent("A122", "40"), LeaveEvent("A122")};
  const std::vector<UserEvent> sameShaftPower = {EditEvent("A122", "45"), LeaveEvent("A122")};
  const Case cases[] = {
      {"notation 1 to 2, same texts", typedFan,
       [](TestWindow& w) { ApplyNumberNotation(w.state.units, 2, {".", ","}); }, sameShaftPower},
      {"notation 2 to 1", [](TestWindow& w) {
         ApplyNumberNotation(w.state.units, 2, {".", ","});
         Play(w, kTypedFan);
       }, [](TestWindow& w) { ApplyNumberNotation(w.state.units, 1, {".", ","}); }, newShaftPower},
      {"currency symbol", typedFan,
       [](TestWindow& w) {
         w.state.units.CurrencyChoice = 2;
         UpdateCurrencySymbol(w.state.units);
       },
       sameShaftPower},
      {"language", typedFan, [](TestWindow&) { ApplyProgramLanguage(1); }, newShaftPower},
      {"power unit", typedFan, [](TestWindow& w) { w.state.units.PowerUnit = 1; }, sameShaftPower},
      {"flow unit", openedFan, [](TestWindow& w) { w.state.units.FanFlowUnit = 2; },
       sameShaftPower},
      {"pressure unit", openedFan, [](TestWindow& w) { w.state.units.FanPressureUnit = 2; },
       sameShaftPower},
      {"new analysis", typedFan, [](TestWindow&) {},
       {ClickEvent("NEWPUMP"), TabEvent("CalcPanel", 1), EditEvent("A104", "0.2"),
        LeaveEvent("A104")},
       ApplicationKind::Pump},
      {"file opened over a typed analysis", typedFan,
       [](TestWindow& w) {
         w.ui.QueueAnswer(Button::No);  // not saved first
         w.ui.QueueFileChoice(PumpExample());
       },
       {MenuEvent("Open Analysis")},
       ApplicationKind::Pump},
      {"file opened over a file", openedFan,
       [](TestWindow& w) { w.ui.QueueFileChoice(FanExample()); },
       {MenuEvent("Open Analysis"), EditEvent("A122", "30"), LeaveEvent("A122")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint64_t kept = FingerprintAfter(c, false);
    const std::uint64_t afresh = FingerprintAfter(c, true);
    EXPECT_EQ(kept, afresh);
  }
}

}  // namespace
}  // namespace wattora::testing
