/*
 * Checks how the settings-store helpers encode booleans, integers and line blocks as text. Also
 * checks how main-window start-up reads the first-run mark and the recent-file list from the store
 * and writes the program version back.
 */
#include "options/settings_store.h"

#include <gtest/gtest.h>

#include "options/main_window_settings.h"
#include "options/memory_settings_store.h"

namespace wattora {
namespace {

TEST(SettingsStore, ValuesAreTextWithTheirEncodings) {
  MemorySettingsStore store;
  EXPECT_TRUE(ReadBool(store, "S", "B", true));
  EXPECT_EQ(ReadInteger(store, "S", "I", 7), 7);
  EXPECT_EQ(ReadText(store, "S", "T", "-"), "-");

  WriteBool(store, "S", "B", true);
  EXPECT_EQ(store.Read("S", "B"), "1");
  WriteBool(store, "S", "B", false);
  EXPECT_EQ(store.Read("S", "B"), "0");
  // Each case passes the opposite of the expected value as the default, so a match can only come
  // from parsing. A leading digit run decides the result ("1abc" is true), while a leading space,
  // a word or an empty text reads as false rather than as the default.
  for (auto [text, value] : {std::pair{"1", true}, {"10", true}, {"1abc", true}, {"", false},
                             {"true", false}, {" 1", false}, {"0", false}}) {
    store.Write("S", "B", text);
    EXPECT_EQ(ReadBool(store, "S", "B", !value), value) << '"' << text << '"';
  }
  // An integer must fill the whole text, with an optional sign. A trailing letter, a leading
  // space, an empty text or a number beyond int range like 99999999999 gives back the default 9.
  for (auto [text, value] : {std::pair{"42", 42}, {"-3", -3}, {"+5", 5}, {"", 9}, {"4x", 9},
                             {" 4", 9}, {"99999999999", 9}}) {
    store.Write("S", "I", text);
    EXPECT_EQ(ReadInteger(store, "S", "I", 9), value) << '"' << text << '"';
  }
  WriteInteger(store, "S", "I", -12);
  EXPECT_EQ(store.Read("S", "I"), "-12");

  WriteLines(store, "S", "M", {"Acme", "", "Main St"});
  // Every line, the last one included, ends in CR LF, so the empty middle line survives the round
  // trip.
  EXPECT_EQ(store.Read("S", "M"), "Acme\r\n\r\nMain St\r\n");
  EXPECT_EQ(ReadLines(store, "S", "M"), (std::vector<std::string>{"Acme", "", "Main St"}));
  EXPECT_TRUE(ReadLines(store, "S", "none").empty());
}

TEST(MainWindowSettings, StartUpReadsTheMarkAndTheListAndWritesTheVersion) {
  MemorySettingsStore store;
  ProgramOptions options;
  options.FirstRun = false;
  LoadMainWindowSettings(store, options);
  EXPECT_TRUE(options.FirstRun);  // a missing store means a first start
  for (const std::string& slot : options.RecentSlots) EXPECT_EQ(slot, "");
  // Loading writes the version text even into an empty store.
  EXPECT_EQ(store.Read("PROGRAM", "PROGRAMVERSION"), "V1.21");

  StoreFirstRunDone(store);
  // After the first-run mark is stored as "0", the reload below leaves FirstRun false.
  EXPECT_EQ(store.Read("PRG", "MC"), "0");
  StoreRecentList(store, {"a", "", "c", "d"});
  // Recent slots are keys H1 to H4 in slot order, and an empty slot is written as empty text
  // rather than skipped, so all four positions come back.
  EXPECT_EQ(store.Read("FHIS", "H1"), "a");
  EXPECT_EQ(store.Read("FHIS", "H2"), "");
  EXPECT_EQ(store.Read("FHIS", "H4"), "d");
  LoadMainWindowSettings(store, options);
  EXPECT_FALSE(options.FirstRun);
  EXPECT_EQ(options.RecentSlots, (std::array<std::string, 4>{"a", "", "c", "d"}));
}

}  // namespace
}  // namespace wattora
