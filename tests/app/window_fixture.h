#pragma once
// A main window with a scripted port and settings stores in memory, as the desktop creates it.

#include <string>
#include <vector>

#include "app/main_window.h"
#include "options/memory_settings_store.h"
#include "ui/scripted_user_interface.h"

namespace wattora::testing {

struct WindowWithStores {
  ScriptedUserInterface ui;
  MemorySettingsStore mainWindowStore;
  MemorySettingsStore setupStore;
  MainWindow window{ui, mainWindowStore, setupStore};
  WindowWithStores() { CreateMainWindow(window); }

  // The keys of the messages shown, in order.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const MessageRequest& m : ui.Messages()) keys.push_back(m.key);
    return keys;
  }
};

}  // namespace wattora::testing
