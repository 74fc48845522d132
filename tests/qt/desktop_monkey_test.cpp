// Random events sent to the real widgets of the main window, as an impatient user makes them:
// key presses into fields, field exits by moving the focus, clicks on buttons and choices, tab
// changes, menu commands and combo entries, with random answers to every question (through a
// scripted port, so that no modal box waits for a person). After every batch no widget may show
// "nan" or "inf". WATTORA_MONKEY_EVENTS sets the number of events (10 000 unless told),
// WATTORA_MONKEY_SEED the seed; a failure prints the seed and the event it came after.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/qt/Fan.h"
#include "qt/main_window_widgets.h"
#include "qt/qt_test_application.h"
#include "report/mail_client.h"
#include "report/report_device.h"
#include "ui/scripted_user_interface.h"

namespace wattora {
namespace {

constexpr int kBatch = 500;

long long EnvironmentNumber(const char* name, long long fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  return std::strtoll(text, nullptr, 10);
}

bool ShowsNonNumber(const QString& text) {
  static const QRegularExpression nonNumber(QStringLiteral("\\b(nan|inf)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
  return nonNumber.match(text).hasMatch();
}

// The commands that end the program are left to the close tests: the monkey keeps its window.
bool EndsTheProgram(const QObject& object) {
  const QString command = object.property("command").toString();
  return command == QLatin1String("EXITPROGRAM") || object.objectName() == QLatin1String("EXITPROGRAM") ||
         object.objectName() == QLatin1String("ExitProgramItem");
}

class Monkey {
 public:
  Monkey(Fan& window, ScriptedUserInterface& port, unsigned seed) : window_(window), port_(port), rng_(seed) {
    for (auto* edit : window.findChildren<QLineEdit*>()) {
      if (IsDesignedWidget(*edit)) fields_.push_back(edit);
    }
    for (auto* button : window.findChildren<QAbstractButton*>()) {
      if (IsDesignedWidget(*button) && !EndsTheProgram(*button)) buttons_.push_back(button);
    }
    for (auto* tabs : window.findChildren<QTabWidget*>()) tabs_.push_back(tabs);
    for (auto* combo : window.findChildren<QComboBox*>()) combos_.push_back(combo);
    for (auto* action : window.findChildren<QAction*>()) {
      if (!action->objectName().isEmpty() && action->menu() == nullptr && !action->isSeparator() &&
          !EndsTheProgram(*action)) {
        actions_.push_back(action);
      }
    }
  }

  std::size_t FieldCount() const { return fields_.size(); }
  std::size_t ButtonCount() const { return buttons_.size(); }
  std::size_t ActionCount() const { return actions_.size(); }

  void Event() {
    QueueAnswers();
    switch (rng_() % 9) {
      case 0:
      case 1:
      case 2: PressKey(); break;
      case 3: LeaveField(); break;
      case 4:
      case 5: ClickButton(); break;
      case 6: ChangeTab(); break;
      case 7: ChooseMenu(); break;
      default: ChooseComboEntry(); break;
    }
    port_.Clear();
  }

  // Every text on screen: labels, fields, buttons, tabs, combo entries, the window title.
  std::vector<std::string> NonNumbersShown() const {
    std::vector<std::string> shown;
    auto check = [&](const QWidget& widget, const QString& text) {
      if (ShowsNonNumber(text)) shown.push_back(widget.objectName().toStdString() + ": " + text.toStdString());
    };
    for (auto* label : window_.findChildren<QLabel*>()) check(*label, label->text());
    for (auto* edit : fields_) check(*edit, edit->text());
    for (auto* button : window_.findChildren<QAbstractButton*>()) check(*button, button->text());
    for (auto* tabs : tabs_) {
      for (int i = 0; i < tabs->count(); ++i) check(*tabs, tabs->tabText(i));
    }
    for (auto* combo : combos_) {
      for (int i = 0; i < combo->count(); ++i) check(*combo, combo->itemText(i));
    }
    check(window_, window_.windowTitle());
    return shown;
  }

 private:
  template <typename T>
  T* PickShown(const std::vector<T*>& widgets) {
    for (int attempt = 0; attempt < 20 && !widgets.empty(); ++attempt) {
      T* widget = widgets[rng_() % widgets.size()];
      if (widget->isVisible() && widget->isEnabled()) return widget;
    }
    return nullptr;
  }

  void QueueAnswers() {
    static constexpr Button kAnswers[] = {Button::Yes, Button::No, Button::Cancel, Button::OK};
    for (int i = 0; i < 3; ++i) port_.QueueAnswer(kAnswers[rng_() % 4]);
    static constexpr ApplicationChoice kApplications[] = {ApplicationChoice::Fan, ApplicationChoice::Pump,
                                                          ApplicationChoice::Closed};
    port_.QueueApplicationChoice(kApplications[rng_() % 3]);
    static constexpr SetupOverviewResult kOverview[] = {
        SetupOverviewResult::Continue, SetupOverviewResult::ChangeSetup, SetupOverviewResult::Cancelled};
    port_.QueueOverviewResult(kOverview[rng_() % 3]);
  }

  void PressKey() {
    QLineEdit* field = PickShown(fields_);
    if (field == nullptr) return;
    if (!field->hasFocus()) field->setFocus(Qt::MouseFocusReason);
    static const Qt::Key kKeys[] = {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_5, Qt::Key_9,
                                    Qt::Key_Period, Qt::Key_Comma, Qt::Key_Minus, Qt::Key_Plus,
                                    Qt::Key_E, Qt::Key_A, Qt::Key_Space, Qt::Key_Backspace,
                                    Qt::Key_Delete, Qt::Key_Home, Qt::Key_End, Qt::Key_Left,
                                    Qt::Key_Return, Qt::Key_Tab};
    const int presses = 1 + static_cast<int>(rng_() % 4);
    for (int i = 0; i < presses && field->hasFocus(); ++i) {
      QTest::keyClick(field, kKeys[rng_() % std::size(kKeys)]);
    }
  }

  // Moves the focus elsewhere, so that the field being edited runs its exit rule.
  void LeaveField() {
    if (QWidget* next = rng_() % 2 ? static_cast<QWidget*>(PickShown(fields_)) : PickShown(buttons_)) {
      next->setFocus(Qt::TabFocusReason);
    }
  }

  void ClickButton() {
    if (QAbstractButton* button = PickShown(buttons_)) QTest::mouseClick(button, Qt::LeftButton);
  }

  void ChangeTab() {
    QTabWidget* tabs = PickShown(tabs_);
    if (tabs == nullptr || tabs->count() == 0) return;
    QTabBar* bar = tabs->tabBar();
    const int index = static_cast<int>(rng_() % static_cast<unsigned>(tabs->count()));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  }

  void ChooseMenu() {
    QAction* action = actions_.empty() ? nullptr : actions_[rng_() % actions_.size()];
    if (action != nullptr && action->isEnabled() && action->isVisible()) action->trigger();
  }

  void ChooseComboEntry() {
    if (QComboBox* combo = PickShown(combos_)) {
      combo->setFocus(Qt::MouseFocusReason);
      QTest::keyClick(combo, rng_() % 2 ? Qt::Key_Down : Qt::Key_Up);
    }
  }

  Fan& window_;
  ScriptedUserInterface& port_;
  std::mt19937 rng_;
  std::vector<QLineEdit*> fields_;
  std::vector<QAbstractButton*> buttons_;
  std::vector<QTabWidget*> tabs_;
  std::vector<QComboBox*> combos_;
  std::vector<QAction*> actions_;
};

TEST(DesktopMonkey, RandomEventsOnTheRealWidgetsNeverCrashOrShowNonNumbers) {
  StyledTestApplication();
  const long long events = EnvironmentNumber("WATTORA_MONKEY_EVENTS", 10000);
  const auto seed = static_cast<unsigned>(EnvironmentNumber("WATTORA_MONKEY_SEED", 20261213));
  SCOPED_TRACE("seed " + std::to_string(seed) + " (WATTORA_MONKEY_SEED)");

  ScriptedUserInterface port;
  port.SetCalculatorFound(false);
  Fan window(port);
  // The report's preview, printer and files fail at once instead of opening windows.
  ReportDevice noDevice;
  NoMailClient noMail;
  window.State().report.device = &noDevice;
  window.State().report.mail = &noMail;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.Start({});
  window.BuildPages();  // the monkey picks from every widget, not only the main menu's

  Monkey monkey(window, port, seed);
  ASSERT_GT(monkey.FieldCount(), 50u);
  ASSERT_GT(monkey.ButtonCount(), 30u);
  ASSERT_GT(monkey.ActionCount(), 8u);
  long long inAnalysis = 0;
  long long changing = 0;
  for (long long done = 0; done < events;) {
    for (int i = 0; i < kBatch && done < events; ++i, ++done) {
      const std::uint64_t before = window.State().form.Revision();
      monkey.Event();
      if (window.State().form.Revision() != before) ++changing;
      if (window.State().record.Application != ApplicationKind::None) ++inAnalysis;
      if (done % 50 == 0) QApplication::processEvents();
    }
    QApplication::processEvents();
    ASSERT_TRUE(window.isVisible()) << "after event " << done;
    if (!window.isActiveWindow()) window.activateWindow();
    const std::vector<std::string> shown = monkey.NonNumbersShown();
    ASSERT_TRUE(shown.empty()) << "after event " << done << ": " << shown.front();
  }
  // The monkey did reach the analyses, not only the main menu, and its events changed what the
  // window shows.
  EXPECT_GT(inAnalysis, events / 4);
  EXPECT_GT(changing, events / 5);
  std::printf("%lld events, %lld in an analysis, %lld changed the form\n", events, inAnalysis, changing);
}

}  // namespace
}  // namespace wattora
