// The unexpected-error policy in the desktop program: a handler that fails behind a real click
// shows the error box, keeps the unsaved analysis in a recovery file and ends the program; the
// next start offers the kept analysis.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "app/events.h"
#include "app/qt/Fan.h"
#include "app/recovery_file.h"
#include "options/qt/qt_settings_store.h"
#include "qt/qt_test_application.h"
#include "ui/scripted_user_interface.h"

namespace wattora {
namespace {

// Neither the introduction, the overview nor the first-run question.
void PlainStartUp() {
  QtSettingsStore setup(kSetupSettingsKey);
  setup.Write("PROGRAM", "L8", "0");
  setup.Write("PROGRAM", "L9", "0");
  QtSettingsStore mainWindow(kMainWindowSettingsKey);
  mainWindow.Write("PRG", "MC", "0");
}

QAbstractButton* VisibleButton(QWidget& window, const QString& command) {
  for (auto* button : window.findChildren<QAbstractButton*>()) {
    if (button->property("command").toString() == command && button->isVisible()) return button;
  }
  return nullptr;
}

// Runs in the child process of the death test: the program really ends here.
void FailWithAnUnsavedAnalysis(const std::string& folder) {
  InstallDesktopTerminateHook();
  Fan window;  // the desktop's own message boxes
  window.State().RecoveryFolder = folder;
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) return;
  window.Start({});
  window.Dispatch(ClickEvent("NEWFAN"));
  for (auto [field, text] : {std::pair{"A104", "0.1"}, {"A105", "50"}, {"A122", "50"}, {"A125", "50"},
                             {"A109", "15000"}, {"A120", "3.75"}}) {
    window.Dispatch(EditEvent(field, text));
    window.Dispatch(LeaveEvent(field));
  }
  if (!window.State().record.Modified) return;  // exits with 0, which fails the test

  // The error box, as a person reads it, then OK.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      std::fprintf(stderr, "box: %s\n", box->text().toUtf8().replace('\n', " | ").constData());
      if (auto* ok = box->findChild<QAbstractButton*>(QStringLiteral("OK"))) ok->click();
    }
  });
  answer.start(20);
  SetEventHook([](const UserEvent&) { throw std::runtime_error("injected failure"); });
  QAbstractButton* next = VisibleButton(window, QStringLiteral("CONTINUE"));
  if (next == nullptr) return;
  QTest::mouseClick(next, Qt::LeftButton);
}

TEST(DesktopRecoveryDeathTest, FailingClickKeepsTheAnalysisEndsTheProgramAndTheNextStartOffersIt) {
  StyledTestApplication();
  PlainStartUp();
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  const std::string folder = (data.path() + QStringLiteral("/kept")).toStdString();
  EXPECT_EXIT(FailWithAnUnsavedAnalysis(folder), ::testing::ExitedWithCode(EXIT_FAILURE),
              "box: EXCEPTION ERROR : injected failure Program Aborted ! \\| "
              "The analysis with unsaved changes was kept in: \\| .*/kept/Recovered analysis ");

  const QStringList kept = QDir(QString::fromStdString(folder)).entryList(QDir::Files);
  ASSERT_EQ(kept.size(), 1);
  EXPECT_TRUE(kept[0].startsWith(QLatin1String(kRecoveryFilePrefix.data(), kRecoveryFilePrefix.size())));

  // The next start asks, and Yes shows the kept analysis without a file name.
  ScriptedUserInterface port;
  port.QueueAnswer(Button::Yes);
  Fan next(port);
  next.State().RecoveryFolder = folder;
  next.show();
  next.Start({});
  ASSERT_EQ(port.Messages().size(), 1u);
  EXPECT_EQ(port.Messages()[0].key, "IDS_121");
  EXPECT_EQ(next.findChild<QLineEdit*>(QStringLiteral("A120"))->text(), QStringLiteral("3.75"));
  EXPECT_NE(VisibleButton(next, QStringLiteral("CONTINUE")), nullptr);  // on the steps
  EXPECT_TRUE(next.State().record.Modified);
  EXPECT_EQ(next.State().record.CurrentFileName, "");
  EXPECT_TRUE(QDir(QString::fromStdString(folder)).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace wattora
