// Random events through the main window's event path, as an impatient user makes them: typed
// texts of every kind, field exits, clicks on anything, tabs, menu commands, combo entries,
// and random answers to every question. Nothing crashes, every event is either handled or
// refused with its reason, and no widget ever shows "nan" or "inf".
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/events.h"
#include "test_support.h"

namespace wattora::testing {
namespace {

bool ShowsNonNumber(const std::string& text) {
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

TEST(EventMonkey, RandomEventsNeverCrashOrShowNonNumbers) {
  TestWindow w;
  std::mt19937 rng(20261212);
  std::vector<std::string> fields, clickables, menus;
  w.state.form.ForEachComponent([&](const std::string& name, ComponentKind kind, const Component&) {
    if (kind == ComponentKind::Field) fields.push_back(name);
    if (kind == ComponentKind::Choice || kind == ComponentKind::Button) clickables.push_back(name);
    if (kind == ComponentKind::MenuItem) menus.push_back(name);
  });
  // Commands that leave the program or wait on the desktop are left to other tests.
  std::erase_if(clickables, [](const std::string& n) { return n == "EXITPROGRAM"; });
  const std::vector<std::string> texts = {"", "0", "1", "50", "-5", "1e308", "999999999", "0.0001",
                                          "12,5", "1.234.567,8", "abc", "\xC3\xA4\xE2\x82\xAC", ".", ","};
  auto pick = [&](const auto& list) { return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(rng)]; };
  const std::vector<Button> kAnswers = {Button::Yes, Button::No, Button::Cancel, Button::OK};
  int handled = 0;
  int inAnalysis = 0;
  for (int i = 0; i < 20000; ++i) {
    for (int a = 0; a < 3; ++a) w.ui.QueueAnswer(pick(kAnswers));
    UserEvent event;
    switch (rng() % 7) {
      case 0:
      case 1: event = EditEvent(pick(fields), pick(texts)); break;
      case 2: event = LeaveEvent(pick(fields)); break;
      case 3:
      case 4: event = ClickEvent(pick(clickables)); break;
      case 5: event = TabEvent(rng() % 2 ? "CalcPanel" : "GraphControl", int(rng() % 7) - 1); break;
      default: event = rng() % 2 ? MenuEvent(pick(menus)) : ComboEvent("YearsCombo", int(rng() % 6)); break;
    }
    if (Dispatch(w.state, event).empty()) ++handled;
    if (w.state.record.Application != ApplicationKind::None) ++inAnalysis;
    w.ui.Clear();
  }
  EXPECT_GT(handled, 10000);
  EXPECT_GT(inAnalysis, 5000);
  w.state.form.ForEachComponent([&](const std::string& name, ComponentKind kind, const Component& c) {
    if (kind == ComponentKind::Label) {
      EXPECT_FALSE(ShowsNonNumber(static_cast<const Label&>(c).Caption())) << name;
    }
    if (kind == ComponentKind::Field && name.starts_with("A1")) {
      EXPECT_FALSE(ShowsNonNumber(static_cast<const TextField&>(c).Text())) << name;
    }
    (void)c;
  });
}

}  // namespace
}  // namespace wattora::testing

namespace wattora::testing {
namespace {

// The graph page hides the step pages; whatever leaves it for the steps shows them again
// (the steps screen was once left empty after a new analysis from the menu).
TEST(GraphPage, EveryWayBackToTheStepsShowsTheStepPages) {
  for (const UserEvent& leave : {ClickEvent("GOBACKGRAPHS"), MenuEvent("FanAnalysisItem"),
                                 MenuEvent("PumpAnalysisItem"), ClickEvent("NEWPUMP")}) {
    SCOPED_TRACE(leave.name);
    TestWindow w;
    w.state.options.ShowIntroduction = false;
    w.state.options.ShowSetupOverview = false;
    ASSERT_EQ(Dispatch(w.state, ClickEvent("NEWFAN")), "");
    ASSERT_EQ(Dispatch(w.state, ClickEvent("GRAPHS")), "");
    ASSERT_TRUE(w.state.form.Visible("GraphsScreen"));
    ASSERT_FALSE(w.state.form.Pages("CalcPanel").Visible());
    for (int i = 0; i < 3; ++i) w.ui.QueueAnswer(Button::No);
    EXPECT_EQ(Dispatch(w.state, leave), "");
    EXPECT_TRUE(w.state.form.Visible("StepsScreen"));
    EXPECT_TRUE(w.state.form.Pages("CalcPanel").Visible());
  }
}

}  // namespace
}  // namespace wattora::testing
