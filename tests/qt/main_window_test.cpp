// The main window's frame: its menus with their shortcuts and commands, its four screens
// stacked in one place, its fixed client area in the middle of the screen.
#include "app/qt/Fan.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QTimer>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <vector>

#include "options/qt/qt_settings_store.h"
#include "options/setup_settings.h"
#include "qt/main_window_widgets.h"
#include "qt/qt_test_application.h"
#include "ui/scripted_user_interface.h"

namespace wattora {
namespace {

// Fixture that makes the test application first and only then the window, which it owns.
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    StyledTestApplication();
    window_ = std::make_unique<Fan>();
    window_->show();
    // Runs the events posted by show(), so visibility and geometry are settled before a test reads
    // them.
    QCoreApplication::processEvents();
  }
  Fan& Window() { return *window_; }
  // Returns null both when the name is missing and when several widgets share it, so each
  // ASSERT_NE on the result also checks uniqueness.
  template <typename T = QWidget>
  T* Find(const char* name) {
    const auto found = window_->findChildren<T*>(QLatin1String(name));
    return found.size() == 1 ? found.front() : nullptr;
  }

 private:
  std::unique_ptr<Fan> window_;
};

TEST_F(MainWindowTest, OpensWithTheFirstBuildAndCloses) {
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(Window().State().table.ParameterCount(), 59);
  EXPECT_TRUE(Window().State().WindowCreated);
  EXPECT_EQ(Window().windowTitle(), QString::fromUtf8("KRA\u00AE Wattora"));
  // Closing asks "Exit Program?"; Yes ends the window.
  QString asked;
  // close() opens the modal confirmation and blocks in its event loop; a zero timer runs inside
  // that loop, reads the box and presses its button named Yes.
  QTimer::singleShot(0, [&asked] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    asked = box->text();
    box->findChild<QAbstractButton*>(QStringLiteral("Yes"))->click();
  });
  // Returns only after the box is answered, so asked is already set when it is compared.
  Window().close();
  EXPECT_EQ(asked, QStringLiteral("Exit Program?"));
  EXPECT_FALSE(Window().isVisible());
}

// One entry of a menu: an action, a submenu or a separator ("-").
struct MenuEntry {
  const char* name;
  const char* text = "";
  const char* shortcut = "";
  const char* command = "";
};

// One menu, found by its object name, with its title including the access-key ampersand and its
// entries in the order the menu holds them.
struct MenuCase {
  const char* menu;
  const char* title;
  std::vector<MenuEntry> entries;
};

const std::vector<MenuCase>& MenuBarCases() {
  // Built once on first use. REOPEN1 appears both as an entry of File and as a case of its own, so
  // the submenu's items are checked too.
  static const std::vector<MenuCase> cases = {
      {"FileMenu", "&File",
       {{"NewAnalysisItem", "New Analysis", "Ctrl+N", "NEWANALYSIS"},
        {"btnOpen", "&Open Analysis", "Ctrl+O", "OPENANALYSIS"},
        {"REOPEN1", "Reopen"},
        {"btnSave", "&Save Analysis", "Ctrl+S", "SAVEANALYSIS"},
        {"SaveAs", "Save Analysis as...", "Ctrl+Alt+S", "SAVEANALYSISAS"},
        {"-"},
        {"PortfolioItem", "Portfolio Summar&y...", "", "PORTFOLIO"},
        {"-"},
        {"ProgramSetupItem", "Program Setup", "", "PROGRAMSETUP"},
        {"-"},
        {"ExitProgramItem", "Exit Program", "Alt+X", "EXITPROGRAM"}}},
      {"REOPEN1", "Reopen",
       {{"HIS1", "Analysis 1", "", "HIS1"},
        {"HIS2", "Analysis 2", "", "HIS2"},
        {"HIS3", "Analysis 3", "", "HIS3"},
        {"HIS4", "Analysis 4", "", "HIS4"}}},
      {"EnergyAnalysisMenu", "Energy &Analysis",
       {{"FanAnalysisItem", "Fan Application Analysis", "", "NEWFAN"},
        {"PumpAnalysisItem", "Pump Application Analysis", "", "NEWPUMP"},
        {"-"},
        {"ImportMeasuredDataItem", "Import Measured Data...", "", "IMPORTDUTY"},
        {"CompareSystemsItem", "Compare &All Systems...", "", "COMPARESYSTEMS"}}},
      {"ToolsMenu", "&Tools", {{"CalculatorItem", "Calculator", "", "CALCULATOR"}}},
      {"HelpMenu", "&Help",
       {{"HelpContentsItem", "Contents and Index", "F1", "HELPCONTENTS"},
        {"-"},
        {"WebsiteItem", "Visit our website", "", "WEBSITE"},
        {"-"},
        {"AboutItem", "About / Contact us", "", "ABOUT"}}},
  };
  return cases;
}

TEST_F(MainWindowTest, MenuBarHoldsEveryItemInOrderWithItsShortcutAndCommand) {
  std::vector<QString> titles;
  for (QAction* action : Window().menuBar()->actions()) titles.push_back(action->text());
  EXPECT_EQ(titles, (std::vector<QString>{"&File", "Energy &Analysis", "&Tools", "&Help"}));

  for (const MenuCase& menuCase : MenuBarCases()) {
    SCOPED_TRACE(menuCase.menu);
    auto* menu = Find<QMenu>(menuCase.menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QString::fromUtf8(menuCase.title));
    const QList<QAction*> actions = menu->actions();
    // Equal sizes are asserted first, so indexing actions by the entry's position stays in range.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(menuCase.entries.size()));
    for (std::size_t i = 0; i < menuCase.entries.size(); ++i) {
      const MenuEntry& entry = menuCase.entries[i];
      QAction* action = actions[static_cast<qsizetype>(i)];
      SCOPED_TRACE(entry.name);
      if (QLatin1String(entry.name) == QLatin1String("-")) {
        EXPECT_TRUE(action->isSeparator());
        continue;
      }
      EXPECT_EQ(action->text(), QString::fromUtf8(entry.text));
      // A submenu action has no shortcut or command of its own; its submenu's name is compared
      // instead.
      if (QMenu* submenu = action->menu()) {
        EXPECT_EQ(submenu->objectName(), QLatin1String(entry.name));
        continue;
      }
      EXPECT_EQ(action->objectName(), QLatin1String(entry.name));
      // The expected sequence is parsed from its portable text form, e.g. "Ctrl+Alt+S".
      EXPECT_EQ(action->shortcut(), QKeySequence(QLatin1String(entry.shortcut)));
      EXPECT_EQ(action->property("command").toString(), QLatin1String(entry.command));
    }
  }
  EXPECT_EQ(Window().findChild<QAction*>("HelpContentsItem")->property("topic").toString(),
            QLatin1String("HLP_CONTENTS"));
}

constexpr const char* kScreens[] = {"MainMenuScreen", "GuideScreen", "StepsScreen", "GraphsScreen"};

TEST_F(MainWindowTest, ScreensShareOnePlaceAndTheMainMenuShowsFirst) {
  for (const char* screen : kScreens) {
    ASSERT_NE(Find(screen), nullptr) << screen;
    EXPECT_EQ(Find(screen)->isVisible(), QLatin1String(screen) == QLatin1String("MainMenuScreen"))
        << screen;
  }
  // Whichever screen is shown alone fills the whole area below the menu bar.
  const QRect area = Window().centralWidget()->rect();
  // QRect::bottom is top plus height minus one, so the central widget must start on the first row
  // under the menu bar.
  EXPECT_EQ(Window().centralWidget()->geometry().top(), Window().menuBar()->geometry().bottom() + 1);
  for (const char* shown : kScreens) {
    for (const char* screen : kScreens) Find(screen)->setVisible(screen == shown);
    // Forces the layout to apply the visibility change now rather than on a later event.
    Window().centralWidget()->layout()->activate();
    // Each screen alone filling the same rectangle is what shows that the screens are stacked in
    // one place.
    EXPECT_EQ(Find(shown)->geometry(), area) << shown;
  }
}

TEST_F(MainWindowTest, StepsScreenHoldsTheSixStepPagesAndTheGraphsScreenItsPage) {
  auto* steps = Find<QTabWidget>("CalcPanel");
  ASSERT_NE(steps, nullptr);
  const char* const captions[] = {"Customer Information", "System Data",   "Comparison and Costs",
                                  "Energy Calculations",  "Energy Savings", "Energy Analysis Report"};
  // Asserted so that the loop's six indexes into the tabs and into kPageNames stay valid.
  ASSERT_EQ(steps->count(), 6);
  for (int tab = 0; tab < 6; ++tab) {
    EXPECT_EQ(steps->tabText(tab), QLatin1String(captions[tab]));
    // The first six entries of kPageNames are the step pages in tab order; each is looked for
    // inside its own tab's widget, not in the whole window.
    auto* page = steps->widget(tab)->findChild<QWidget*>(QLatin1String(kPageNames[tab]));
    ASSERT_NE(page, nullptr) << kPageNames[tab];
    // The class name is namespace-qualified, so a page's class name and object name must match.
    EXPECT_EQ(page->metaObject()->className(), QLatin1String("wattora::") + kPageNames[tab]);
  }
  EXPECT_EQ(steps->currentIndex(), 0);
  // The seventh entry of kPageNames lives under the graphs screen, not in a tab.
  auto* graphs = Find("GraphsScreen")->findChild<QWidget*>("GraphsPage");
  ASSERT_NE(graphs, nullptr);
  EXPECT_EQ(graphs->metaObject()->className(), QLatin1String("wattora::GraphsPage"));
}

// The step and graph pages are laid out when first shown, then bound and filled like the rest.
TEST(MainWindowPages, AreBuiltWhenFirstShownThenBoundAndFilled) {
  StyledTestApplication();
  // Straight to the steps: neither the introduction nor the overview.
  QtSettingsStore setup(kSetupSettingsKey);
  // Written before the window exists, so the settings are already in place when it starts.
  setup.Write("PROGRAM", "L8", "0");
  setup.Write("PROGRAM", "L9", "0");
  ScriptedUserInterface port;
  Fan window(port);
  window.show();
  window.Start({});
  // Returns the flow field only when exactly one widget has its name, so a duplicated build would
  // also show up as null.
  auto flowField = [&window]() -> QLineEdit* {
    const auto found = window.findChildren<QLineEdit*>(QStringLiteral("A104"));
    return found.size() == 1 ? found.front() : nullptr;
  };
  EXPECT_EQ(flowField(), nullptr) << "the main menu needs no step page";
  // Neither the step page's field nor the duty-cycle chart exists before the steps are shown.
  EXPECT_EQ(window.Charts().View("DutyCycleChart"), nullptr);

  window.Dispatch(ClickEvent("NEWFAN"));
  // A new fan analysis followed by CONTINUE shows the step pages, which builds them.
  window.Dispatch(ClickEvent("CONTINUE"));
  QLineEdit* flow = flowField();
  ASSERT_NE(flow, nullptr);
  EXPECT_TRUE(flow->isVisible());
  EXPECT_EQ(flow->text().toStdString(), window.State().form.Field("A104").Text());
  EXPECT_NE(window.Charts().View("DutyCycleChart"), nullptr);

  // Bound: typing reaches the form, and the form's results reach the page's labels.
  flow->setFocus();
  flow->selectAll();
  // selectAll makes the typed text replace the old value; the form holds it right after the
  // keystrokes, before any leave event.
  QTest::keyClicks(flow, QStringLiteral("0.25"));
  EXPECT_EQ(window.State().form.Field("A104").Text(), "0.25");
  window.Dispatch(LeaveEvent("A104"));
  window.State().form.ForEachLabel([&](const std::string& name, const Label& label) {
    // Labels at revision zero have never been set by the form and are skipped; every on-screen
    // label named like a changed one must show its caption.
    if (label.Revision() == 0) return;
    for (QLabel* shown : window.findChildren<QLabel*>(QString::fromStdString(name))) {
      EXPECT_EQ(shown->text().toStdString(), label.Caption()) << name;
    }
  });
  // Built once: showing the pages again adds no second set of widgets.
  window.BuildPages();
  // Still one field after BuildPages, so a second build does not duplicate the pages' widgets.
  EXPECT_EQ(window.findChildren<QLineEdit*>(QStringLiteral("A104")).size(), 1);
}

TEST_F(MainWindowTest, ClientAreaIsFixedAt790By522AndCentred) {
  EXPECT_EQ(Window().size(), QSize(790, 522));
  EXPECT_EQ(Window().minimumSize(), QSize(790, 522));
  // Equal minimum and maximum sizes keep the window from being resized away from that size.
  EXPECT_EQ(Window().maximumSize(), QSize(790, 522));
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint offset = Window().geometry().center() - available.center();
  // Integer rounding in QRect::center and in placing the window allows up to one pixel of offset
  // in all.
  EXPECT_LE(offset.manhattanLength(), 1) << offset.x() << "," << offset.y();
}

}  // namespace
}  // namespace wattora
