/*
 * Checks the cached display values. FieldNumber reads a text field again only when its text or the
 * settings stamp has changed. ShownNumber rewrites a label through its callback only when the
 * number, the stamp or the label's caption differs from what it last wrote. The stamp must be
 * updated after each settings change for the new notation or symbol to count.
 */
#include "analysis/display_memo.h"

#include <gtest/gtest.h>

#include <string>

namespace wattora {
namespace {

// Builds settings for one notation, with a point as decimal and a comma as thousands in the
// locale.
UnitSettings Notation(int notation) {
  UnitSettings units;
  ApplyNumberNotation(units, notation, {".", ","});
  return units;
}

TEST(FieldNumber, ReadsTheTextAgainWhenItOrTheNotationChanged) {
  Form form;
  TextField& field = form.AddField("A104");
  FieldNumber number(field);
  DisplaySettingsStamp stamp;
  UnitSettings units = Notation(1);
  stamp.Update(units);

  field.SetText("1,234.5");
  EXPECT_EQ(number.Value(units, stamp), 1234.5);
  field.SetText("2,000.25");
  EXPECT_EQ(number.Value(units, stamp), 2000.25);

  units = Notation(2);  // the same text now means something else
  stamp.Update(units);
  // In notation 2 the comma is the decimal and the point the thousands separator, so "2,000.25"
  // loses its point and reads as 2.00025.
  EXPECT_EQ(number.Value(units, stamp), 2.00025);
}

TEST(FieldNumber, CountsOnlyTheFirstCharactersWhenAsked) {
  Form form;
  TextField& field = form.AddField("A110");
  field.SetText("12345678");
  FieldNumber share(field, 5);
  DisplaySettingsStamp stamp;
  const UnitSettings units = Notation(1);
  stamp.Update(units);
  // Only "12345" of "12345678" is read.
  EXPECT_EQ(share.Value(units, stamp), 12345);
}

TEST(ShownNumber, WritesAgainWhenTheNumberTheSettingsOrTheTextChanged) {
  Form form;
  Label& label = form.AddLabel("TOTAL");
  ShownNumber shown(label);
  DisplaySettingsStamp stamp;
  UnitSettings units = Notation(1);
  stamp.Update(units);
  std::string text;
  int writes = 0;
  auto show = [&](double number) {
    shown.Show(number, 0, stamp, text, [&](std::string& out) {
      ++writes;
      out += units.CurrencySymbol;
      out += ' ';
      AppendDisplayNumber(out, units, number, 0);
    });
  };

  show(15000);
  EXPECT_EQ(label.Caption(), "$ 15,000");
  show(15000);
  EXPECT_EQ(writes, 1);  // nothing to do

  label.SetCaption("changed elsewhere");
  show(15000);
  EXPECT_EQ(label.Caption(), "$ 15,000");

  units.CurrencySymbol = "\xE2\x82\xAC";
  stamp.Update(units);
  show(15000);
  EXPECT_EQ(label.Caption(), "\xE2\x82\xAC 15,000");

  show(16000.4);
  EXPECT_EQ(label.Caption(), "\xE2\x82\xAC 16,000");
  // Four writes: the first show, the caption changed elsewhere, the new currency symbol and the
  // new number. 16000.4 rounds to 16,000 at zero decimals.
  EXPECT_EQ(writes, 4);
}

}  // namespace
}  // namespace wattora
