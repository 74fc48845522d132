// Every change a view could show is announced by a revision: a scenario replayed through the
// event path never changes a component, a chart or the window title without bumping its
// counters, and an event repeated with the same input changes nothing at all.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/events.h"
#include "test_support.h"

namespace wattora::testing {
namespace {

// Flattens everything a view could show for one component into one string: visibility, enabled
// flag, hint, color and top come first for every kind, then the kind's own content, so two equal
// strings mean nothing visible differs; a Panel adds nothing beyond the common part.
std::string Describe(ComponentKind kind, const Component& c) {
  std::ostringstream out;
  out << c.Visible() << c.Enabled() << '|' << c.Hint() << '|' << c.Color() << '|' << c.Top() << '|';
  switch (kind) {
    case ComponentKind::Field: {
      const auto& field = static_cast<const TextField&>(c);
      out << field.Text() << '|' << field.MaxLength() << field.ReadOnly();
      break;
    }
    case ComponentKind::Memo:
      for (const std::string& line : static_cast<const Memo&>(c).Lines()) out << line << '\n';
      break;
    case ComponentKind::Choice:
      out << static_cast<const Choice&>(c).Checked() << static_cast<const Choice&>(c).Caption();
      break;
    case ComponentKind::Label:
    case ComponentKind::Button:
    case ComponentKind::MenuItem: out << static_cast<const Label&>(c).Caption(); break;
    case ComponentKind::ComboBox: {
      const auto& combo = static_cast<const ComboBox&>(c);
      for (const std::string& item : combo.Items()) out << item << ';';
      out << combo.Index();
      break;
    }
    case ComponentKind::PageControl: out << static_cast<const PageControl&>(c).ActivePage(); break;
    case ComponentKind::Panel: break;
  }
  return out.str();
}

// Describes a series by its title, color, fill as an integer, width, active flag and then every
// point as "x,y;", so a single moved point changes the string.
std::string Describe(const ChartSeries& s) {
  std::ostringstream out;
  out << s.Title() << '|' << s.Color() << '|' << int(s.Fill()) << '|' << s.Width() << '|' << s.Active() << '|';
  for (const ChartPoint& p : s.Points()) out << p.x << ',' << p.y << ';';
  return out.str();
}

// Covers only the chart's title, legend and its two axes; the series get their own entries in
// Take, so a chart entry changes only for chart-level state.
std::string Describe(const Chart& chart) {
  std::ostringstream out;
  auto axis = [&](const ChartAxis& a) {
    out << a.Title << a.AutomaticMinimum << a.AutomaticMaximum << a.Minimum << ',' << a.Maximum << ','
        << a.Increment << a.ValueFormat << '|';
  };
  out << chart.Title << chart.Legend << '|';
  axis(chart.Bottom);
  axis(chart.Left);
  return out.str();
}

// The form revision is kept beside the title because the title has no revision of its own and is
// checked against the form's.
struct Snapshot {
  std::uint64_t formRevision = 0;
  std::string title;
  std::map<std::string, std::pair<std::uint64_t, std::string>> items;  // name: revision, state
};

// Chart and series entries carry "chart " and "series chart/series" prefixes so they cannot
// collide with component names in the same map.
Snapshot Take(const Form& form) {
  Snapshot snap;
  snap.formRevision = form.Revision();
  snap.title = form.WindowTitle();
  form.ForEachComponent([&](const std::string& name, ComponentKind kind, const Component& c) {
    snap.items[name] = {c.Revision(), Describe(kind, c)};
  });
  form.Charts().ForEach([&](const std::string& name, const Chart& chart) {
    snap.items["chart " + name] = {chart.Revision, Describe(chart)};
    for (const auto& [seriesName, series] : chart.Series) {
      snap.items["series " + name + "/" + seriesName] = {series.Revision(), Describe(series)};
    }
  });
  return snap;
}

// Names whose state changed while their revision did not.
std::vector<std::string> Unannounced(const Snapshot& before, const Snapshot& after) {
  std::vector<std::string> names;
  for (const auto& [name, now] : after.items) {
    // at() throws std::out_of_range for a name that did not exist before the event, so a scenario
    // event that adds a component, chart or series fails the test; names that vanish are not
    // checked.
    const auto& then = before.items.at(name);
    // Only a changed state with an unchanged revision counts; a bumped revision with nothing
    // changed is allowed.
    if (then.second != now.second && then.first == now.first) names.push_back(name);
  }
  if (before.title != after.title && before.formRevision == after.formRevision) names.push_back("title");
  return names;
}

// Every event must return an empty reason, including the GOBACKSTEP2 whose refusal is a message to
// the user, so an empty reason means handled, not accepted.
TEST(EventRevisions, EveryChangeIsAnnouncedAndRepeatsChangeNothing) {
  TestWindow w;
  const std::vector<UserEvent> scenario = {
      ClickEvent("NEWFAN"),
      EditEvent("QNUM1", "Hall 7"),
      TabEvent("CalcPanel", 1),
      EditEvent("A104", "0.1"),  LeaveEvent("A104"),
      EditEvent("A105", "50"),   LeaveEvent("A105"),
      EditEvent("A122", "50"),   LeaveEvent("A122"),
      EditEvent("A125", "50"),   LeaveEvent("A125"),
      EditEvent("A109", "15000"), LeaveEvent("A109"),
      EditEvent("A120", "5"),    LeaveEvent("A120"),
      ClickEvent("DUTYCYCLE"),
      EditEvent("A112", "10"),   LeaveEvent("A112"),
      ClickEvent("GOBACKSTEP2"),  // 99 %: refused with a message
      EditEvent("A113", "20"),   LeaveEvent("A113"),
      ClickEvent("GOBACKSTEP2"),
      ClickEvent("ADVANCED"),
      ClickEvent("HORIZ"),
      ClickEvent("LOCKA149"),
      ClickEvent("GOBACKSTEP2"),
      TabEvent("CalcPanel", 2),
      ClickEvent("R5"),
      EditEvent("A126", "1000"), LeaveEvent("A126"),
      ClickEvent("CONTINUE"),
      ClickEvent("CONTINUE"),
      ClickEvent("PAYBACKGRAPH"),
      ComboEvent("YearsCombo", 1),
      ClickEvent("GOBACKGRAPHS"),
      MenuEvent("Save Analysis as..."),
  };
  for (const UserEvent& event : scenario) {
    // A full snapshot is taken around each single event, so a missing bump is pinned to the event
    // that caused it.
    const Snapshot before = Take(w.state.form);
    ASSERT_EQ(Dispatch(w.state, event), "") << event.name;
    const Snapshot after = Take(w.state.form);
    EXPECT_EQ(Unannounced(before, after), std::vector<std::string>{}) << "after " << event.name;
  }
  EXPECT_EQ(w.state.form.Pages("CalcPanel").ActivePage(), 4);
  EXPECT_EQ(w.state.form.Text("QNUM"), "Hall 7");

  // The same input again: the field exit recomputes everything and changes nothing.
  for (const UserEvent& event : {EditEvent("A120", "5.00"), LeaveEvent("A120"), ClickEvent("R5"),
                                 TabEvent("CalcPanel", 4), ComboEvent("YearsCombo", 1)}) {
    // The first dispatch may still change things, such as "5.00" replacing the earlier "5", so
    // only the second, identical dispatch must leave the form revision where the first left it.
    ASSERT_EQ(Dispatch(w.state, event), "");
    const std::uint64_t revision = w.state.form.Revision();
    ASSERT_EQ(Dispatch(w.state, event), "");
    EXPECT_EQ(w.state.form.Revision(), revision) << "repeating " << event.name;
  }
}

// The reasons are compared as exact strings: an unknown name, a known but unoffered choice, and a
// tab index past the last page each have their own wording.
TEST(EventRevisions, UnknownAndUnofferedComponentsAreRefusedWithTheirReason) {
  TestWindow w;
  ASSERT_EQ(Dispatch(w.state, ClickEvent("NEWPUMP")), "");
  // R3 and R5 exist on the form, so the reason is "not offered" rather than "nothing to click".
  EXPECT_EQ(Dispatch(w.state, ClickEvent("R3")), "R3 is not offered");
  EXPECT_EQ(Dispatch(w.state, ClickEvent("R5")), "R5 is not offered");  // a pump has no vanes
  EXPECT_EQ(Dispatch(w.state, ClickEvent("NOSUCH")), "nothing to click named NOSUCH");
  EXPECT_EQ(Dispatch(w.state, EditEvent("NOSUCH", "1")), "no field named NOSUCH");
  EXPECT_EQ(Dispatch(w.state, TabEvent("CalcPanel", 6)), "no tab 6 in CalcPanel");
  EXPECT_EQ(Dispatch(w.state, MenuEvent("HIS1")), "HIS1 is not offered");  // no recent file yet
  // The menu item is found by its caption; with no file choice queued the dialog is cancelled, and
  // one file dialog request shows that the command did reach it.
  EXPECT_EQ(Dispatch(w.state, MenuEvent("Open Analysis")), "");  // by caption; the dialog is cancelled
  EXPECT_EQ(w.ui.FileDialogs().size(), 1u);
}

}  // namespace
}  // namespace wattora::testing
