// The settings stores' troubles in the program's words: a store that cannot keep what is
// written, and one that set values aside as it opened.
#include <gtest/gtest.h>

#include "app/events.h"
#include "app/main_window.h"
#include "app/main_window_commands.h"
#include "options/memory_settings_store.h"
#include "options/setup_settings.h"
#include "ui/scripted_user_interface.h"
#include "window_fixture.h"

namespace wattora {
namespace {

using Start = testing::WindowWithStores;

// FailWrites makes the store's writes fail, and the path given is the one the warning names.
// Showing the window writes to the store at once, so the warning comes on the first event.
TEST(SettingsTrouble, TheMainWindowsOwnValuesThatCannotBeKeptAreToldOnceASession) {
  Start s;
  s.mainWindowStore.FailWrites("/home/u/.config/NORVANE/ZEPHRA.conf");
  EXPECT_TRUE(MainWindowShown(s.window, ""));  // writes the version and the first-start mark
  ASSERT_EQ(s.ui.Messages().size(), 1u);
  const MessageRequest& told = s.ui.Messages()[0];
  EXPECT_EQ(told.key, "SETTINGS_NOT_SAVED");
  EXPECT_EQ(told.type, MessageType::Warning);
  EXPECT_EQ(told.text,
            "The program settings could not be saved in:\r/home/u/.config/NORVANE/ZEPHRA.conf\r"
            "Your choices stay in effect until the program ends.");
  // The recent list written later: nothing more is said.
  s.ui.Clear();
  // Even though writing fails, the value can still be read back in this session.
  s.mainWindowStore.Write("FHIS", "H1", "/a.DMC");
  // A later event after another failed write adds no message, because this store's warning is
  // given once per session.
  Dispatch(s.window, ClickEvent("HELPCONTENTS"));
  EXPECT_TRUE(s.ui.Messages().empty());
  EXPECT_EQ(s.mainWindowStore.Read("FHIS", "H1"), "/a.DMC");
}

// Unlike the main-window store, the setup store warns after each event that wrote to it, so the
// keys grow to one and then two.
TEST(SettingsTrouble, OptionsThatCannotBeKeptAreToldAfterEachEventThatWroteThem) {
  Start s;
  MainWindowShown(s.window, "");
  s.ui.Clear();
  s.setupStore.FailWrites("/home/u/.config/NORVANE/KRAWT.conf");
  for (int time = 0; time < 2; ++time) {
    // The write happens outside any event, and the warning only appears with the dispatch that
    // follows.
    SaveShowIntroduction(s.setupStore, s.window.options, false);
    Dispatch(s.window, ClickEvent("HELPCONTENTS"));
    EXPECT_EQ(s.Keys(), std::vector<std::string>(static_cast<std::size_t>(time) + 1, "SETTINGS_NOT_SAVED"));
  }
  // The value written stays in effect although it could not be kept.
  EXPECT_FALSE(s.window.options.ShowIntroduction);
}

TEST(SettingsTrouble, SettingsSetAsideAtOpeningAreToldOnceWithTheCopy) {
  Start s;
  s.setupStore.SetAside("/home/u/.config/NORVANE/KRAWT.conf.damaged");
  s.mainWindowStore.SetAside("/home/u/.config/NORVANE/ZEPHRA.conf.damaged");
  MainWindowShown(s.window, "");
  // The setup store's message comes first, then the main window's.
  ASSERT_EQ(s.Keys(), (std::vector<std::string>{"SETTINGS_SET_ASIDE", "SETTINGS_SET_ASIDE"}));
  EXPECT_EQ(s.ui.Messages()[0].text,
            "The program settings held values that this program cannot have written. The settings file was "
            "kept as:\r/home/u/.config/NORVANE/KRAWT.conf.damaged\r"
            "The program starts with its defaults for these values.");
  EXPECT_NE(s.ui.Messages()[1].text.find("ZEPHRA.conf.damaged"), std::string::npos);
  s.ui.Clear();
  // The set-aside messages are not repeated by later events.
  Dispatch(s.window, ClickEvent("HELPCONTENTS"));
  EXPECT_TRUE(s.ui.Messages().empty());
}

}  // namespace
}  // namespace wattora
