// Nothing on the main window's own screens or in the dialogs is cut off, sticks out of its
// window or overlaps a neighbour, and Tab walks the screens in reading order.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <string>
#include <vector>

#include "app/qt/About.h"
#include "app/qt/AppSelect.h"
#include "app/qt/EngUnits.h"
#include "app/qt/Fan.h"
#include "app/qt/Loadscr.h"
#include "options/EngUnits.h"
#include "options/program_options.h"
#include "qt/main_window_widgets.h"
#include "qt/qt_test_application.h"

namespace wattora {
namespace {

// The controls a person reads or operates: captions, buttons, fields.
bool IsControl(const QWidget& widget) {
  // Labels, every QAbstractButton kind (push, tool, check, radio) and line edits count as
  // controls; frames, containers and other widgets are left out of both the size checks and the
  // overlap check.
  return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
         qobject_cast<const QLineEdit*>(&widget);
}

// Maps the widget's top-left corner into root's coordinates and keeps its size, so rectangles of
// widgets with different parents can be compared with each other and with root.rect().
QRect InRoot(const QWidget& widget, const QWidget& root) {
  return QRect(widget.mapTo(&root, QPoint(0, 0)), widget.size());
}

// Room the caption needs: its text on one line, or the picture it shows.
QSize NeededFor(const QWidget& widget) {
  // The widget's own font is used, so a caption drawn larger or bold is measured at the size it is
  // actually drawn.
  const QFontMetrics metrics(widget.font());
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    // A label that shows a pixmap needs the pixmap's size, and its text is not measured at all.
    if (!label->pixmap().isNull()) return label->pixmap().size();
    // A wrapping label can take any width; the default QSize is -1 by -1, so both EXPECT_GE checks
    // pass for it.
    if (label->wordWrap()) return {};
    return {metrics.horizontalAdvance(label->text()), metrics.height()};
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    int indicator = 0;
    // Check boxes and radio buttons add 18 for their indicator, and every button adds 4; a check
    // box whose caption measures 60 therefore needs 82.
    if (qobject_cast<const QCheckBox*>(button) || button->inherits("QRadioButton")) indicator = 18;
    return {metrics.horizontalAdvance(SpokenCaption(button->text())) + indicator + 4, metrics.height()};
  }
  // Only line edits reach this point, because callers filter with IsControl first; they need no
  // particular width, only the height of their minimum size hint.
  return {0, qobject_cast<const QLineEdit*>(&widget)->minimumSizeHint().height()};
}

// Collects the visible controls under root, checks that each one's contents rectangle is large
// enough for NeededFor and lies inside root, and then tests every pair of them for overlap.
void ExpectNothingCutOffOrOverlapping(const QWidget& root, const std::string& where) {
  SCOPED_TRACE(where);
  std::vector<const QWidget*> controls;
  for (const QWidget* widget : root.findChildren<QWidget*>()) {
    // Widgets hidden relative to root, widgets that fail IsDesignedWidget and widgets for which
    // EnclosingPage returns something are all skipped before the control test.
    if (!widget->isVisibleTo(&root) || !IsDesignedWidget(*widget) || EnclosingPage(*widget)) continue;
    if (!IsControl(*widget)) continue;
    controls.push_back(widget);
    const std::string name = widget->objectName().toStdString();
    const QSize needed = NeededFor(*widget);
    // contentsRect leaves out margins and frame, so only the room that is really left for the text
    // or picture is compared.
    EXPECT_GE(widget->contentsRect().width(), needed.width()) << name << " is cut off";
    EXPECT_GE(widget->contentsRect().height(), needed.height()) << name << " is cut off";
    EXPECT_TRUE(root.rect().contains(InRoot(*widget, root))) << name << " sticks out of the window";
  }
  // Each unordered pair is compared once because j starts after i; rectangles that only touch
  // along an edge do not intersect, so neighbours placed flush against each other pass.
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(InRoot(*controls[i], root).intersects(InRoot(*controls[j], root)))
          << controls[i]->objectName().toStdString() << " overlaps "
          << controls[j]->objectName().toStdString();
    }
  }
}

// Shows the named screen and hides the other three; activating the central layout right away makes
// the geometry current before anything is measured.
void ShowOnlyScreen(Fan& window, const char* shown) {
  for (const char* screen : {"MainMenuScreen", "GuideScreen", "StepsScreen", "GraphsScreen"}) {
    window.findChild<QWidget*>(screen)->setVisible(QLatin1String(screen) == QLatin1String(shown));
  }
  window.centralWidget()->layout()->activate();
}

TEST(WindowLayout, MainWindowScreensShowEverythingWhole) {
  StyledTestApplication();
  Fan window;
  window.show();
  // GraphsScreen is not measured here; ShowOnlyScreen only keeps it hidden while each of the other
  // three is checked.
  for (const char* screen : {"MainMenuScreen", "GuideScreen", "StepsScreen"}) {
    ShowOnlyScreen(window, screen);
    ExpectNothingCutOffOrOverlapping(window, screen);
  }
  // All six step tabs fit side by side, without scroll buttons.
  const auto* steps = window.findChild<QTabWidget*>("CalcPanel");
  // A tab bar whose size hint is wider than the widget would not fit all its tabs.
  EXPECT_LE(steps->tabBar()->sizeHint().width(), steps->width());
}

TEST(WindowLayout, DialogsShowEverythingWhole) {
  StyledTestApplication();
  Loadscr splash;
  About about;
  AppSelect select;
  EngUnits overview;
  SetupOverviewContent longest;
  // The longest currency and unit strings are set so the overview dialog is measured at its widest
  // content.
  longest.CurrencySymbol = "XXXX";
  longest.PowerUnits = longest.FanPressureUnits = longest.PumpPressureUnits = "mBar";
  longest.FanFlowUnits = longest.PumpFlowUnits = "m3/min";
  overview.SetContent(longest);
  for (QWidget* dialog : std::initializer_list<QWidget*>{&splash, &about, &select, &overview}) {
    // Each dialog is shown before it is checked, so its layout has placed the children that are
    // then measured.
    dialog->show();
    ExpectNothingCutOffOrOverlapping(*dialog, dialog->objectName().toStdString());
  }
}

// The focusable widgets of a screen in the order Tab visits them.
std::vector<QString> TabOrder(QWidget& screen) {
  std::vector<QString> order;
  QWidget* first = nullptr;
  // The focus chain is circular: the walk starts after the screen and stops when it comes back to
  // the first widget it saw, which is still null on the first test so the loop can start.
  for (QWidget* widget = screen.nextInFocusChain(); widget != first; widget = widget->nextInFocusChain()) {
    if (!first) first = widget;
    // Only widgets inside the screen that are visible relative to it and accept Tab focus are
    // recorded, in the order the chain visits them.
    if (screen.isAncestorOf(widget) && widget->isVisibleTo(&screen) && (widget->focusPolicy() & Qt::TabFocus)) {
      order.push_back(widget->objectName());
    }
  }
  return order;
}

TEST(WindowLayout, TabWalksTheScreensInReadingOrder) {
  StyledTestApplication();
  Fan window;
  window.show();
  EXPECT_EQ(TabOrder(*window.findChild<QWidget*>("MainMenuScreen")),
            (std::vector<QString>{"NewAnalysisTool", "OpenAnalysisTool", "SaveAnalysisTool", "HelpTool",
                                  "ProgramSetupTool", "FanApplicationTool", "PumpApplicationTool", "QNUM",
                                  "FanApplicationLink", "PumpApplicationLink", "OpenAnalysisLink",
                                  "SaveAnalysisLink", "SaveAnalysisAsLink", "CalculatorLink",
                                  "ProgramSetupLink", "ExitProgramLink", "WebsiteLink", "ContactLink"}));
  EXPECT_EQ(TabOrder(*window.findChild<QWidget*>("GuideScreen")),
            (std::vector<QString>{"StepLink1", "StepLink2", "StepLink3", "StepLink4", "StepLink5", "StepLink6",
                                  "StepLink7", "ShowIntroCheck", "CancelAnalysisButton",
                                  "ContinueStep1Button"}));
}

}  // namespace
}  // namespace wattora
