#include "ui/help_file.h"

#include "ui/translation_table.h"

namespace wattora {
namespace {

std::string_view g_helpFile = HelpFileFor(0);

}  // namespace

std::string_view HelpFileFor(int languageIndex) {
  return languageIndex == 1 ? "KRAWT32G.HLP" : "KRAWT32.HLP";
}

void SelectHelpFile() { g_helpFile = HelpFileFor(ActiveLanguage()); }

std::string_view HelpFileName() { return g_helpFile; }

}  // namespace wattora
