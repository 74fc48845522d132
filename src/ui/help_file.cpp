#include "ui/help_file.h"

#include <atomic>

#include "ui/translation_table.h"

namespace wattora {
namespace {

// The language whose help file was chosen last; sessions on several threads may set it.
std::atomic<int> g_helpLanguage{0};

}  // namespace

std::string_view HelpFileFor(int languageIndex) {
  return languageIndex == 1 ? "KRAWT32G.HLP" : "KRAWT32.HLP";
}

void SelectHelpFile() { g_helpLanguage.store(ActiveLanguage(), std::memory_order_relaxed); }

std::string_view HelpFileName() { return HelpFileFor(g_helpLanguage.load(std::memory_order_relaxed)); }

}  // namespace wattora
