// The step pages hold every component of the core's form under its name, in the widget kind
// the binder expects, and follow the conventions for commands and accessibility.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "ui/qt/apply_language.h"
#include "page_fixture.h"
#include "page_inventory.h"
#include "ui/translation_table.h"

namespace wattora {
namespace {

// Unlike the fixture's Q, this one takes a std::string.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The text a person reads on a caption: without the mnemonic "&" and the closing ":".
QString Readable(QString caption) {
  // For example, "&Save as:" reads "Save as"; only one closing ':' is removed.
  caption.remove('&');
  if (caption.endsWith(':')) caption.chop(1);
  return caption;
}

// The widget kind the binder expects for a component; KindOf picks it from what the core form
// knows about the name.
enum class Kind { Field, Memo, Label, CheckBox, RadioButton, Panel, PageControl, Chart, Combo };

// Visits every memo, and the flag stays set once one name matches.
bool HasMemo(const Form& form, const std::string& name) {
  bool found = false;
  form.ForEachMemo([&](const std::string& memo, const Memo&) { found = found || memo == name; });
  return found;
}

// The tables are asked in this order, so the first that knows the name decides; a choice with no
// group is a checkbox and one with a group a radio button. Pages(name) acts as a probe: a
// logic_error means no page control has that name, and anything left over counts as a panel.
Kind KindOf(const MainWindowState& state, const std::string& name) {
  const Form& form = state.form;
  if (form.HasField(name)) return Kind::Field;
  if (HasMemo(form, name)) return Kind::Memo;
  if (form.HasLabel(name)) return Kind::Label;
  if (form.HasChoice(name)) {
    return form.ChoiceNamed(name).Group().empty() ? Kind::CheckBox : Kind::RadioButton;
  }
  if (state.charts.Has(name)) return Kind::Chart;
  if (name == "YearsCombo") return Kind::Combo;
  try {
    form.Pages(name);
    return Kind::PageControl;
  } catch (const std::logic_error&) {
  }
  // A panel of the core's form, or the advanced panel's inner frame Panel35, which the core
  // has no use for.
  return Kind::Panel;
}

// Asks the table that knows the name. A name unknown to all of them, such as a chart or a page
// control, counts as visible, so its widget must not be hidden.
bool CoreVisible(const MainWindowState& state, const std::string& name) {
  const Form& form = state.form;
  if (form.HasField(name)) return form.Field(name).Visible();
  if (form.HasLabel(name)) return form.LabelNamed(name).Visible();
  if (form.HasChoice(name)) return form.ChoiceNamed(name).Visible();
  if (HasMemo(form, name)) return form.MemoNamed(name).Visible();
  try {
    return form.PanelNamed(name).Visible();
  } catch (const std::logic_error&) {
    return true;
  }
}

class StepPageTest : public PagesTestWithParam<PageInventory> {
 protected:
  // Each test gets a fresh page and core, so no test sees another's changes. ApplyLanguage runs
  // before any check, so the captions and accessible names are in place.
  void SetUp() override {
    page_.reset(GetParam().make());
    // As the main window does when it lays a page out: the captions and the names read aloud.
    ApplyLanguage(page_.get(), TextTable::MainWindow);
    core_ = NewCoreWindow();
  }
  std::unique_ptr<QWidget> page_;
  std::unique_ptr<CoreWindow> core_;
};

// For each listed component: exactly one widget has that name, its accessible description is the
// name, it is hidden exactly when the core says it is invisible, and its widget kind matches what
// the form gives it.
TEST_P(StepPageTest, HoldsEachOfItsComponentsOnceInTheKindTheBinderExpects) {
  const MainWindowState& state = core_->state;
  EXPECT_EQ(std::string(page_->metaObject()->className()), "wattora::" + GetParam().page);
  for (const std::string& name : GetParam().components) {
    SCOPED_TRACE(name);
    const QList<QWidget*> found = page_->findChildren<QWidget*>(Q(name));
    ASSERT_EQ(found.size(), 1);
    QWidget* widget = found.front();
    EXPECT_EQ(widget->accessibleDescription(), Q(name));
    EXPECT_EQ(widget->isHidden(), !CoreVisible(state, name));
    switch (KindOf(state, name)) {
      case Kind::Field: {
        auto* edit = qobject_cast<QLineEdit*>(widget);
        ASSERT_NE(edit, nullptr);
        const TextField& field = state.form.Field(name);
        // A field whose MaxLength is 0 or less must keep QLineEdit's default of 32767.
        EXPECT_EQ(edit->maxLength(), field.MaxLength() > 0 ? field.MaxLength() : 32767);
        EXPECT_EQ(edit->isReadOnly(), field.ReadOnly());
        break;
      }
      case Kind::Memo:
        // A list the file and the report read; it stays in a hidden holder.
        EXPECT_NE(qobject_cast<QPlainTextEdit*>(widget), nullptr);
        EXPECT_FALSE(widget->isVisibleTo(page_.get()));
        break;
      case Kind::Label: {
        auto* label = qobject_cast<QLabel*>(widget);
        ASSERT_NE(label, nullptr);
        // A caption of spaces only (an empty limit mark) reads the same as none.
        const std::string& caption = state.form.LabelNamed(name).Caption();
        // The caption is compared only when it has a character other than a space.
        if (caption.find_first_not_of(' ') != std::string::npos) {
          EXPECT_EQ(label->text(), Q(caption));
        }
        break;
      }
      case Kind::CheckBox:
      case Kind::RadioButton: {
        // Each choice must be exactly one of a radio button or a checkbox, matching whether it
        // belongs to a group.
        const bool radio = KindOf(state, name) == Kind::RadioButton;
        auto* button = qobject_cast<QAbstractButton*>(widget);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(radio, qobject_cast<QRadioButton*>(widget) != nullptr);
        EXPECT_EQ(!radio, qobject_cast<QCheckBox*>(widget) != nullptr);
        const Choice& choice = state.form.ChoiceNamed(name);
        EXPECT_EQ(button->isChecked(), choice.Checked());
        if (!choice.Caption().empty()) {
          EXPECT_EQ(button->text(), Q(choice.Caption()));
        }
        break;
      }
      case Kind::Chart: {
        auto* frame = qobject_cast<QFrame*>(widget);
        ASSERT_NE(frame, nullptr);
        // The exact class must be QFrame, with an empty QVBoxLayout and zero margins.
        EXPECT_STREQ(widget->metaObject()->className(), "QFrame");
        auto* layout = qobject_cast<QVBoxLayout*>(frame->layout());
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->count(), 0);
        EXPECT_EQ(layout->contentsMargins(), QMargins());
        break;
      }
      case Kind::Combo: {
        auto* combo = qobject_cast<QComboBox*>(widget);
        ASSERT_NE(combo, nullptr);
        const ComboBox& choice = state.form.Combo("YearsCombo");
        // This is an ASSERT so the item loop below never indexes past either list.
        ASSERT_EQ(combo->count(), static_cast<int>(choice.Items().size()));
        for (int i = 0; i < combo->count(); ++i) EXPECT_EQ(combo->itemText(i), Q(choice.Items()[i]));
        EXPECT_EQ(combo->currentIndex(), choice.Index());
        EXPECT_EQ(combo->toolTip(), Q(choice.Hint()));
        break;
      }
      case Kind::PageControl: {
        auto* tabs = qobject_cast<QTabWidget*>(widget);
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->count(), state.form.Pages(name).PageCount());
        break;
      }
      case Kind::Panel:
        EXPECT_EQ(qobject_cast<QTabWidget*>(widget), nullptr);
        break;
    }
  }
}

// The commands a push button may carry in its "command" property; any other value, including an
// empty one, fails the test.
const std::set<QString>& KnownCommands() {
  static const std::set<QString> commands = {
      "NEWANALYSIS",   "SAVEANALYSIS",    "EDITREPORT",       "CONTINUE",        "GOBACK",
      "CLOSEANALYSIS", "ADVANCED",        "DUTYCYCLE",        "GOBACKSTEP2",     "RESTORE2",
      "RESTORE4",      "RESTOREDUTY",     "RESTOREADVANCED",  "ZOOMGRAPH",       "GOBACKADVANCED",
      "POWERGRAPHS",   "ENERGYGRAPHS",    "PAYBACKGRAPH",     "GRAPHS",          "GOBACKGRAPHS",
      "HELP",          "REPORTVIEW",      "REPORTPRINT",      "REPORTEXPORT",    "REPORTEMAIL",
      "PRINTGRAPH",    "PRINTCURVECHART", "PRINTDUTYCHART",   "PRINTADVANCEDCHART",
      "PRINTZOOMEDCHART", "IMPORTDUTY"};
  return commands;
}

// Checks each named widget of ours. Its description must be its name; labels and combo boxes have
// no accessible name. Buttons read as their Names-section translation, else their readable
// caption, else some name; fields must have a name. Push buttons must carry a known command, and
// only HELP buttons have a topic.
TEST_P(StepPageTest, ControlsCarryTheirNamesCommandsAndWhatAPersonReads) {
  for (QWidget* widget : page_->findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    SCOPED_TRACE(name.toStdString());
    // Qt's own parts of composite widgets (tab bars, combo boxes, fields) are not ours.
    const QWidget* parent = widget->parentWidget();
    const bool partOfAQtWidget = qobject_cast<const QTabBar*>(parent) ||
                                 qobject_cast<const QComboBox*>(parent) ||
                                 qobject_cast<const QLineEdit*>(parent);
    if (name.isEmpty() || name.startsWith("qt_") || partOfAQtWidget) continue;
    EXPECT_EQ(widget->accessibleDescription(), name);
    if (qobject_cast<QLabel*>(widget) || qobject_cast<QComboBox*>(widget)) {
      EXPECT_TRUE(widget->accessibleName().isEmpty());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      // A button may read as its row ("View report" for a "GO!") rather than its caption.
      const auto own = Translate(TextTable::MainWindow, TextSection::Names, name.toStdString());
      if (own) {
        EXPECT_EQ(button->accessibleName(), Q(std::string(*own)));
      } else if (!button->text().isEmpty()) {
        EXPECT_EQ(button->accessibleName(), Readable(button->text()));
      } else {
        EXPECT_FALSE(button->accessibleName().isEmpty());
      }
    } else if (qobject_cast<QLineEdit*>(widget)) {
      EXPECT_FALSE(widget->accessibleName().isEmpty());
    }
    if (qobject_cast<QPushButton*>(widget)) {
      const QString command = widget->property("command").toString();
      EXPECT_TRUE(KnownCommands().contains(command)) << command.toStdString();
      // A topic must be set if and only if the command is HELP.
      EXPECT_EQ(command == "HELP", !widget->property("topic").toString().isEmpty());
    }
  }
  // A field with a caption label is that label's buddy and reads as the caption (followed by
  // its group's title where another field reads the same).
  for (QLabel* label : page_->findChildren<QLabel*>()) {
    // Only buddies that are line edits are checked. Their name must start with the label's
    // readable caption, e.g. a label "&Hours:" lets "Hours (Fan)" pass.
    if (auto* edit = qobject_cast<QLineEdit*>(label->buddy())) {
      SCOPED_TRACE(edit->objectName().toStdString());
      EXPECT_TRUE(edit->accessibleName().startsWith(Readable(label->text()))) << edit->accessibleName().toStdString();
    }
  }
}

// For each layout unit, collects the visible widgets that take tab focus, then checks the page's
// focus chain against them.
TEST_P(StepPageTest, EveryFieldIsReachedWithTabInReadingOrder) {
  for (QWidget* unit : LayoutUnits(page_.get())) {
    SCOPED_TRACE(unit->objectName().toStdString());
    ShowForLayout(page_.get(), unit);
    std::vector<QWidget*> reachable;
    for (QWidget* widget : unit->findChildren<QWidget*>()) {
      if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(page_.get()) &&
          !widget->objectName().startsWith("qt_")) {
        reachable.push_back(widget);
      }
    }
    if (reachable.empty()) continue;
    // The focus chain from the first of them visits each once, in reading order within the
    // group that holds them: below the previous one, or beside it to the right.
    std::vector<QWidget*> chain;
    std::set<QWidget*> wanted(reachable.begin(), reachable.end());
    QWidget* start = nullptr;
    // Walks from the widget after the page until the page comes round again, stopping at the first
    // wanted widget in chain order.
    for (QWidget* w = page_->nextInFocusChain(); w != page_.get(); w = w->nextInFocusChain()) {
      if (wanted.contains(w)) {
        start = w;
        break;
      }
    }
    ASSERT_NE(start, nullptr);
    QWidget* w = start;
    // Makes one full loop of the circular chain from start, recording each wanted widget met, so
    // equal sizes mean every reachable widget was visited.
    do {
      if (wanted.contains(w)) chain.push_back(w);
      w = w->nextInFocusChain();
    } while (w != start);
    ASSERT_EQ(chain.size(), reachable.size());
    for (std::size_t i = 1; i < chain.size(); ++i) {
      QWidget* a = chain[i - 1];
      QWidget* b = chain[i];
      // Only neighbours with the same parent are compared; a step into another group may go
      // anywhere.
      if (a->parentWidget() != b->parentWidget()) continue;
      const QRect ra(a->mapTo(page_.get(), QPoint()), a->size());
      const QRect rb(b->mapTo(page_.get(), QPoint()), b->size());
      // Centres within 6 pixels count as one row, which must run left to right; otherwise b must
      // start no more than 6 pixels above a's bottom. For example, a centred at y 20 and b at y 23
      // differ by 3, so they share a row.
      const bool sameRow = std::abs(ra.center().y() - rb.center().y()) <= 6;
      EXPECT_TRUE(sameRow ? rb.left() > ra.left() : rb.top() >= ra.bottom() - 6)
          << a->objectName().toStdString() << " -> " << b->objectName().toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, StepPageTest, ::testing::ValuesIn(Pages()),
                         [](const auto& info) { return info.param.page; });

// Each name must be claimed exactly once across the pages' lists and the main window's own list.
// Every field, memo, label, choice, panel, page control and chart of the core must also be
// claimed.
TEST_F(PagesTest, EveryComponentOfTheFormHasOnePlace) {
  auto core = NewCoreWindow();
  std::map<std::string, int> places;
  for (const PageInventory& page : Pages()) {
    for (const std::string& name : page.components) ++places[name];
  }
  for (const std::string& name : ComponentsOutsideThePages()) ++places[name];
  for (const auto& [name, count] : places) EXPECT_EQ(count, 1) << name;
  const Form& form = core->state.form;
  // A generic lambda, so one check serves every ForEach whatever the item type.
  auto placed = [&](const std::string& name, const auto&) { EXPECT_TRUE(places.contains(name)) << name; };
  form.ForEachField(placed);
  form.ForEachMemo(placed);
  form.ForEachLabel(placed);
  form.ForEachChoice(placed);
  form.ForEachPanel(placed);
  form.ForEachPageControl(placed);
  core->state.charts.ForEach(placed);
}

TEST_F(PagesTest, ObjectNamesAreUniqueAcrossAllPages) {
  QWidget window;
  // All pages are parented to one window, which deletes them when it goes; names are then counted
  // across every page at once.
  for (const PageInventory& page : Pages()) page.make()->setParent(&window);
  std::map<QString, int> count;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    // Unnamed widgets and qt_ internals are not counted; unlike in the other tests, children of
    // composite widgets are.
    if (!name.isEmpty() && !name.startsWith("qt_")) ++count[name];
  }
  for (const auto& [name, n] : count) EXPECT_EQ(n, 1) << name.toStdString();
}

}  // namespace
}  // namespace wattora
