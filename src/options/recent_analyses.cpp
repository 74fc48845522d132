/*
 * Keeps the recent analysis paths in a fixed array of slots, mirrored by the Reopen menu items
 * that AddRecentMenu adds and the other functions look up by name.
 */
#include "options/recent_analyses.h"

#include "files/file_io.h"
#include "options/main_window_settings.h"

namespace wattora {
namespace {

constexpr std::array<std::string_view, kRecentCount> kItemNames = {"HIS1", "HIS2", "HIS3", "HIS4"};

}  // namespace

// at() throws std::out_of_range for a slot past the last.
std::string_view RecentItemName(std::size_t slot) { return kItemNames.at(slot); }

void AddRecentMenu(Form& form) {
  form.AddMenuItem(std::string(kReopenMenu), "Reopen").SetVisible(false);
  for (std::size_t slot = 0; slot < kRecentCount; ++slot) {
    form.AddMenuItem(std::string(kItemNames[slot]), "Analysis " + std::to_string(slot + 1)).SetVisible(false);
  }
}

void AddToRecentList(RecentSlots& slots, Form& form, SettingsStore& store, std::string_view path) {
  // Shifting from the end keeps every path: slots A,B,C,D become path,A,B,C, and D drops out.
  for (std::size_t slot = kRecentCount - 1; slot > 0; --slot) slots[slot] = slots[slot - 1];
  slots[0] = std::string(path);
  StoreRecentList(store, slots);
  RefreshRecentMenu(slots, form);
}

void RefreshRecentMenu(RecentSlots& slots, Form& form) {
  for (std::size_t a = 0; a < kRecentCount; ++a) {
    for (std::size_t b = 0; b < kRecentCount; ++b) {
      // Slot a is compared before any later slot, so the earliest copy survives: A,B,A,C becomes
      // A,B,,C.
      if (b != a && slots[b] == slots[a]) slots[b].clear();
    }
  }
  bool anyShown = false;
  for (std::size_t slot = 0; slot < kRecentCount; ++slot) {
    MenuItem& item = form.MenuItemNamed(kItemNames[slot]);
    const std::string& path = slots[slot];
    // A path beginning with "*" or naming no existing file keeps its slot but shows no item.
    const bool shown = !path.empty() && path.front() != '*' && RegularFileExists(path);
    item.SetVisible(shown);
    if (shown) item.SetCaption(path);
    anyShown |= shown;
  }
  form.MenuItemNamed(kReopenMenu).SetVisible(anyShown);
}

}  // namespace wattora
