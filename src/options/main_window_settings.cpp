/*
 * Reads and writes the main window's entries through the ReadBool, ReadText and WriteText helpers;
 * slot i pairs with kRecentNames[i], so slot 0 is "H1".
 */
#include "options/main_window_settings.h"

namespace wattora {
namespace {

constexpr std::string_view kFirstRunSection = "PRG";
constexpr std::string_view kFirstRunName = "MC";
constexpr std::string_view kVersionSection = "PROGRAM";
constexpr std::string_view kVersionName = "PROGRAMVERSION";
constexpr std::string_view kRecentSection = "FHIS";
constexpr std::array<std::string_view, kRecentCount> kRecentNames = {"H1", "H2", "H3", "H4"};

}  // namespace

void LoadMainWindowSettings(SettingsStore& store, ProgramOptions& options) {
  options.FirstRun = ReadBool(store, kFirstRunSection, kFirstRunName, true);
  for (std::size_t slot = 0; slot < kRecentCount; ++slot) {
    options.RecentSlots[slot] = ReadText(store, kRecentSection, kRecentNames[slot]);
  }
  // Every load writes the running version, so the store names the last version that started.
  WriteText(store, kVersionSection, kVersionName, WATTORA_VERSION_TEXT);
}

void StoreFirstRunDone(SettingsStore& store) {
  WriteBool(store, kFirstRunSection, kFirstRunName, false);
}

void StoreRecentList(SettingsStore& store, const std::array<std::string, kRecentCount>& slots) {
  // All four names are written, empty slots too, so a cleared slot replaces its older entry.
  for (std::size_t slot = 0; slot < kRecentCount; ++slot) {
    WriteText(store, kRecentSection, kRecentNames[slot], slots[slot]);
  }
}

}  // namespace wattora
