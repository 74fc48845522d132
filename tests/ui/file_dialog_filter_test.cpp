// The filters of the message tables as the file dialogs take them.
#include <gtest/gtest.h>

#include "ui/user_interface.h"

namespace wattora {
namespace {

struct FilterCase {
  const char* table;
  bool addLowerCase;
  const char* dialog;
};

TEST(FileDialogFilter, TurnsTableFiltersIntoDialogFilters) {
  const FilterCase cases[] = {
      {"KRA Wattora Files (*.DMC;*.RUX)|*.DMC;*.RUX|", false, "KRA Wattora Files (*.DMC *.RUX)"},
      {"KRA Wattora Files (*.DMC;*.RUX)|*.DMC;*.RUX|", true,
       "KRA Wattora Files (*.DMC *.RUX *.dmc *.rux)"},
      // The report's filters end in "|)": what follows the last bar is no entry.
      {"PDF Files (*.PDF)|*.PDF|)", true, "PDF Files (*.PDF *.pdf)"},
      {"PDF-Dateien (*.PDF)|*.PDF|)", false, "PDF-Dateien (*.PDF)"},
      {"A (*.a)|*.a|B (*.B)|*.B", true, "A (*.a);;B (*.B *.b)"},
      {"Everything", true, "Everything"},
      {"", false, ""},
  };
  for (const FilterCase& c : cases) {
    EXPECT_EQ(FileDialogFilter(c.table, c.addLowerCase), c.dialog) << c.table;
  }
}

}  // namespace
}  // namespace wattora
