// Every component of the core's main-window form has exactly one widget of its kind in the
// window, and every widget we lay out carries its name for assistive technology and robots
// and its command for the event path.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "app/events.h"
#include "app/main_window.h"
#include "app/qt/Fan.h"
#include "qt/main_window_widgets.h"
#include "qt/qt_test_application.h"
#include "ui/scripted_user_interface.h"
#include "ui/translation_table.h"

namespace wattora {
namespace {

// Checks the main window against the core's form model and its event path. Each field, memo,
// label, choice, panel and page control that the form enumerates must match exactly one widget of
// the expected Qt class. Named widgets must also carry their accessibility texts and a command the
// event path knows. The fixture shows the window and builds its pages first, so lazily built step
// and graph widgets are in the tree before findChildren walks it. DesignedWidgets narrows that
// tree with IsDesignedWidget, so Qt's internal parts are not checked.
class MainWindowComponentsTest : public ::testing::Test {
 protected:
  MainWindowComponentsTest() {
    window_.show();
    window_.BuildPages();
  }
  // Keeps every descendant of the window that IsDesignedWidget accepts, in findChildren's order;
  // the list is rebuilt on each call.
  std::vector<QWidget*> DesignedWidgets() {
    std::vector<QWidget*> widgets;
    for (QWidget* widget : window_.findChildren<QWidget*>()) {
      if (IsDesignedWidget(*widget)) widgets.push_back(widget);
    }
    return widgets;
  }

  QApplication& application_ = StyledTestApplication();  // before any widget
  Fan window_;
};

using KindCheck = std::function<bool(const QWidget*)>;

template <typename... Kinds>
KindCheck AnyOf() {
  // A fold over || on the pack: it is true as soon as the widget casts to any listed kind, so
  // AnyOf<QPlainTextEdit, QTextEdit>() accepts either editor.
  return [](const QWidget* widget) { return ((qobject_cast<const Kinds*>(widget) != nullptr) || ...); };
}

TEST_F(MainWindowComponentsTest, EveryFormComponentIsOneWidgetOfItsKind) {
  // A separate core window on a scripted port supplies only the form to enumerate; the widgets
  // checked are those of window_.
  ScriptedUserInterface port;
  MainWindow state(port);
  int checked = 0;
  // Counts each component, then fails when its name matches no widget or several, or when the
  // single match is not of the wanted kind.
  auto check = [&](const std::string& name, const std::string& kind, const KindCheck& isKind) {
    ++checked;
    const auto found = window_.findChildren<QWidget*>(QString::fromStdString(name));
    if (found.size() != 1) {
      ADD_FAILURE() << (name + ": " + std::to_string(found.size()) + " widgets, want one " + kind);
    } else if (!isKind(found.front())) {
      ADD_FAILURE() << (name + ": a " + found.front()->metaObject()->className() + ", want " + kind);
    }
  };
  state.form.ForEachField([&](const std::string& name, const TextField&) {
    check(name, "QLineEdit", AnyOf<QLineEdit>());
  });
  state.form.ForEachMemo([&](const std::string& name, const Memo&) {
    check(name, "QPlainTextEdit", AnyOf<QPlainTextEdit, QTextEdit>());
  });
  state.form.ForEachLabel([&](const std::string& name, const Label&) {
    check(name, "QLabel", AnyOf<QLabel>());
  });
  state.form.ForEachChoice([&](const std::string& name, const Choice& choice) {
    // A choice without a group stands alone and must be a check box; a grouped one must be a radio
    // button.
    if (choice.Group().empty()) {
      check(name, "QCheckBox", AnyOf<QCheckBox>());
    } else {
      check(name, "QRadioButton", AnyOf<QRadioButton>());
    }
  });
  state.form.ForEachPanel([&](const std::string& name, const Panel&) {
    // Any widget class will do for a panel; only that its name is unique is checked.
    check(name, "QWidget", [](const QWidget*) { return true; });
  });
  state.form.ForEachPageControl([&](const std::string& name, const PageControl& pages) {
    // The page control must be a tab widget whose tab count equals the form's page count, e.g. six
    // pages need six tabs.
    check(name, "QTabWidget with " + std::to_string(pages.PageCount()) + " tabs",
          [count = pages.PageCount()](const QWidget* widget) {
            const auto* tabs = qobject_cast<const QTabWidget*>(widget);
            return tabs && tabs->count() == count;
          });
  });
  // Without this floor, an enumeration that yields nothing would pass every check above.
  EXPECT_GT(checked, 200);  // the form is enumerated, not empty
}

TEST_F(MainWindowComponentsTest, NamedWidgetsCarryTheirNameAndWhatAPersonReads) {
  for (QWidget* widget : DesignedWidgets()) {
    const std::string name = widget->objectName().toStdString();
    // Every designed widget must repeat its object name as its accessible description.
    if (widget->accessibleDescription() != widget->objectName()) {
      ADD_FAILURE() << (name + ": accessibleDescription \"" +
                                 widget->accessibleDescription().toStdString() + "\"");
    }
    if (qobject_cast<QLabel*>(widget) || qobject_cast<QComboBox*>(widget)) {
      if (!widget->accessibleName().isEmpty()) ADD_FAILURE() << (name + ": has an accessibleName");
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      // A button may be named by its row instead ("View report" for a "GO!").
      const auto own = Translate(TextTable::MainWindow, TextSection::Names, name);
      // A translated name from the MainWindow table's Names section wins when present, its bytes
      // read as UTF-8 with their explicit length; otherwise the caption without access-key markers
      // is expected. Buttons without text are not checked.
      const QString spoken = own ? QString::fromUtf8(own->data(), static_cast<qsizetype>(own->size()))
                                 : SpokenCaption(button->text());
      if (!button->text().isEmpty() && button->accessibleName() != spoken) {
        ADD_FAILURE() << (name + ": accessibleName \"" + button->accessibleName().toStdString() +
                                   "\" for caption \"" + button->text().toStdString() + "\"");
      }
    } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
      // A caption may head a row of fields; it is the buddy of the first, and each field's
      // name begins with it ("Design point flow", "Design point pressure").
      if (field->accessibleName().isEmpty()) ADD_FAILURE() << (name + ": no accessibleName");
      // Every label in the window is scanned for one whose buddy is this field; e.g. a caption
      // "Design point:" requires the name to begin with "Design point".
      for (QLabel* label : window_.findChildren<QLabel*>()) {
        if (label->buddy() == field && !field->accessibleName().startsWith(SpokenFieldCaption(label->text()))) {
          ADD_FAILURE() << (name + ": accessibleName \"" + field->accessibleName().toStdString() +
                                     "\", caption \"" + label->text().toStdString() + "\"");
        }
      }
    }
  }
}

// The event path is asked, so that a widget whose command nothing runs is found.
bool IsKnownCommand(const QString& command) { return KnowsCommand(command.toStdString()); }

TEST_F(MainWindowComponentsTest, EveryButtonAndMenuItemRunsAKnownCommand) {
  for (QWidget* widget : DesignedWidgets()) {
    // Only push and tool buttons must carry a command property; other designed widgets are
    // skipped.
    if (!qobject_cast<QPushButton*>(widget) && !qobject_cast<QToolButton*>(widget)) continue;
    const QString command = widget->property("command").toString();
    const std::string name = widget->objectName().toStdString();
    if (!IsKnownCommand(command)) {
      ADD_FAILURE() << (name + ": command \"" + command.toStdString() + "\"");
    } else if (command == QLatin1String("HELP") && widget->property("topic").toString().isEmpty()) {
      ADD_FAILURE() << (name + ": HELP without a topic");
    }
  }
  int actions = 0;
  for (QAction* action : window_.findChildren<QAction*>()) {
    // Separators, actions that open submenus or menu-bar menus, and unnamed actions are skipped,
    // so only named leaf items are counted.
    if (action->isSeparator() || action->menu() || action->objectName().isEmpty()) continue;
    ++actions;
    EXPECT_TRUE(IsKnownCommand(action->property("command").toString())) << action->objectName().toStdString();
  }
  // The menu table in the main-window test lists 19 such items: 7 under File, 4 under Reopen, 4
  // under Energy Analysis, 1 under Tools and 3 under Help.
  EXPECT_EQ(actions, 19);
}

}  // namespace
}  // namespace wattora
