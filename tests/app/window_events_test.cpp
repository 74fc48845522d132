// The window's own events go the one event path: being shown (with a file from the command
// line), the first-run timer, a request to close, and a file handed over by the desktop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/events.h"
#include "app/main_window.h"
#include "options/memory_settings_store.h"
#include "ui/scripted_user_interface.h"
#include "window_fixture.h"

namespace wattora {
namespace {

using Window = testing::WindowWithStores;

std::string Example(const char* name) { return std::string(WATTORA_SOURCE_EXAMPLES) + "/" + name; }

TEST(WindowEvents, ShownOpensTheCommandLineFileAndTheFirstRunTimerAsksOnce) {
  Window w;
  EXPECT_EQ(Dispatch(w.window, ShownEvent(Example("fan_office_tower.DMC"))), "");
  EXPECT_EQ(w.window.record.Application, ApplicationKind::Fan);
  EXPECT_TRUE(w.window.FirstRunQuestionDue);  // a store that has never seen the program

  w.ui.Clear();
  w.ui.QueueAnswer(Button::No);
  w.ui.QueueAnswer(Button::OK);
  EXPECT_EQ(Dispatch(w.window, TimerEvent(kFirstRunTimer)), "");
  EXPECT_EQ(w.Keys(), (std::vector<std::string>{"IDS_58", "IDS_59"}));
  EXPECT_FALSE(w.window.FirstRunQuestionDue);

  w.ui.Clear();
  EXPECT_EQ(Dispatch(w.window, TimerEvent(kFirstRunTimer)), "the first-run question is not due");
  EXPECT_EQ(Dispatch(w.window, TimerEvent("AUTOSAVE")), "no timer named AUTOSAVE");
  EXPECT_TRUE(w.ui.Messages().empty());

  // A second start with the same store: no question is due.
  Window again;
  again.mainWindowStore = w.mainWindowStore;
  Dispatch(again.window, ShownEvent(""));
  EXPECT_FALSE(again.window.FirstRunQuestionDue);
  EXPECT_EQ(again.window.record.Application, ApplicationKind::None);
}

TEST(WindowEvents, CloseRequestedAsksAndSaysWhetherTheProgramMayEnd) {
  for (const Button answer : {Button::Yes, Button::Cancel}) {
    Window w;
    Dispatch(w.window, ShownEvent(""));
    w.ui.Clear();
    w.ui.QueueAnswer(answer);
    w.window.CloseAllowed = answer != Button::Yes;  // the event sets it either way
    EXPECT_EQ(Dispatch(w.window, CloseRequestedEvent()), "");
    EXPECT_EQ(w.Keys(), std::vector<std::string>{"IDS_55"});
    EXPECT_EQ(w.window.CloseAllowed, answer == Button::Yes);
  }
}

TEST(WindowEvents, OpenFileOpensTheAnalysisAsOpenNamedAnalysisDoes) {
  Window w;
  Dispatch(w.window, ShownEvent(""));
  EXPECT_EQ(Dispatch(w.window, OpenFileEvent(Example("pump_chilled_water_metric.DMC"))), "");
  EXPECT_EQ(w.window.record.Application, ApplicationKind::Pump);
  EXPECT_FALSE(w.window.record.Modified);
  EXPECT_NE(w.window.form.WindowTitle().find("Project: Kaltwasserpumpe P2"), std::string::npos)
      << w.window.form.WindowTitle();
}

}  // namespace
}  // namespace wattora
