/*
 * Exercises Form: radio groups, setters that report changes and raise revision counters, errors on
 * unknown or duplicate names, and CopyFrom, which copies values only between forms built with the
 * same components.
 */
#include "ui/form.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace wattora {
namespace {

TEST(Form, RadioButtonsOfOneGroupExcludeEachOther) {
  Form form;
  form.AddRadioButton("R1", "g");
  // R2 starts checked, so checking R1 must clear it, while X, in another group, stays checked.
  form.AddRadioButton("R2", "g", true);
  form.AddRadioButton("X", "other", true);
  EXPECT_TRUE(form.SetChecked("R1", true));
  EXPECT_TRUE(form.Checked("R1"));
  EXPECT_FALSE(form.Checked("R2"));
  EXPECT_TRUE(form.Checked("X"));
  EXPECT_FALSE(form.SetChecked("R1", true));  // no change the second time
}

TEST(Form, SettersReportChangesAndBumpTheRevision) {
  Form form;
  TextField& field = form.AddField("A101", 6);
  const auto before = field.Revision();
  EXPECT_TRUE(form.SetText("A101", "24"));
  EXPECT_FALSE(form.SetText("A101", "24"));
  // Only the call that changed the text raises the field's revision, and by exactly one.
  EXPECT_EQ(field.Revision(), before + 1);
}

TEST(Form, UnknownOrDuplicateNamesAreProgrammingErrors) {
  Form form;
  form.AddLabel("L");
  EXPECT_THROW(form.Field("nope"), std::logic_error);
  EXPECT_THROW(form.AddLabel("L"), std::logic_error);
}

// Two forms of the same components; `Fill` gives the second other values than the first.
void AddComponents(Form& form) {
  form.AddField("A101", 6);
  form.AddLabel("L", "caption");
  form.AddRadioButton("R1", "g", true);
  form.AddRadioButton("R2", "g");
  form.AddComboBox("C", {"a", "b"}, 0);
  form.AddPageControl("P", 3);
  form.Charts().Add("chart").AddSeries("s");
}

TEST(Form, CopyTakesOverValuesAndRevisionsButCountsChangesInItsOwnForm) {
  Form from, to;
  AddComponents(from);
  AddComponents(to);
  from.SetText("A101", "24");
  from.SetChecked("R2", true);
  from.LabelNamed("L").SetVisible(false);
  from.Combo("C").SetItems({"x", "y", "z"});
  from.Pages("P").SetActivePage(2);
  from.SetWindowTitle("title");
  const ChartPoint points[] = {{1, 2}, {3, 4}};
  from.Charts().SeriesOf("chart", "s").Replace(points);
  to.SetText("A101", "99");
  to.SetCaption("L", "other");
  // CopyFrom succeeds because both forms were built by AddComponents; it takes over every value,
  // revisions included, so L gets back "caption" and loses the "other" set on to.
  ASSERT_TRUE(to.CopyFrom(from));
  EXPECT_EQ(to.Text("A101"), "24");
  EXPECT_EQ(to.LabelNamed("L").Caption(), "caption");
  EXPECT_FALSE(to.LabelNamed("L").Visible());
  EXPECT_FALSE(to.Checked("R1"));
  EXPECT_TRUE(to.Checked("R2"));
  EXPECT_EQ(to.Combo("C").Items().size(), 3u);
  EXPECT_EQ(to.Pages("P").ActivePage(), 2);
  EXPECT_EQ(to.WindowTitle(), "title");
  EXPECT_EQ(to.Charts().SeriesOf("chart", "s").Points().size(), 2u);
  EXPECT_EQ(to.Revision(), from.Revision());
  EXPECT_EQ(to.Field("A101").Revision(), from.Field("A101").Revision());
  // Changes after the copy count in the copy's form alone, charts included.
  const auto fromRevision = from.Revision();
  // Three changes to the copy (a text, a series clear and a chart title) each raise its revision
  // by one, so it ends three above fromRevision while from stays put.
  to.SetText("A101", "1");
  to.Charts().SeriesOf("chart", "s").Clear();
  to.Charts().Named("chart").SetTitle("t");
  EXPECT_EQ(to.Revision(), fromRevision + 3);
  EXPECT_EQ(from.Revision(), fromRevision);
  EXPECT_EQ(from.Text("A101"), "24");
}

TEST(Form, CopyOfAFormWithOtherComponentsChangesNothing) {
  Form from, to;
  AddComponents(from);
  AddComponents(to);
  from.SetText("A101", "24");
  from.AddLabel("extra");
  // The extra label makes the component sets differ, so CopyFrom returns false and A101 stays
  // empty.
  EXPECT_FALSE(to.CopyFrom(from));
  EXPECT_EQ(to.Text("A101"), "");
  Form renamed;
  renamed.AddField("A102");
  Form one;
  one.AddLabel("A102");  // same name, another kind
  // Matching names are not enough: a field and a label both named A102 still count as different
  // components.
  EXPECT_FALSE(one.CopyFrom(renamed));
}

}  // namespace
}  // namespace wattora
