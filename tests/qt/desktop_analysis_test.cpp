// A whole analysis through the real widgets of the main window, as a person does it: typing
// with key events, leaving fields by moving the focus, clicking, answering message boxes and
// file dialogs. Every label then shows what the command line computes for the same inputs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/cli/calc_command.h"
#include "app/qt/Fan.h"
#include "options/qt/qt_settings_store.h"
#include "qt/qt_test_application.h"
#include "ui/scripted_user_interface.h"

namespace wattora {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Answers the modal dialogs that open, in order: each answer gets the dialog and returns.
class DialogAnswers {
 public:
  using Answer = std::function<void(QWidget&)>;
  explicit DialogAnswers(std::vector<Answer> answers) : answers_(std::move(answers)) { Arm(); }
  ~DialogAnswers() { timer_.stop(); }
  bool AllGiven() const { return next_ == answers_.size(); }
  const std::vector<QString>& Texts() const { return texts_; }

 private:
  void Arm() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      // Dialogs come and go at the same addresses: an answered one carries a mark.
      if (modal == nullptr || modal->property("answered").toBool()) return;
      modal->setProperty("answered", true);
      if (auto* box = qobject_cast<QMessageBox*>(modal)) texts_.push_back(box->text());
      if (next_ < answers_.size()) {
        answers_[next_++](*modal);
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        ADD_FAILURE() << "unexpected dialog " << (texts_.empty() ? std::string() : texts_.back().toStdString());
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
      }
    });
    timer_.start();
  }
  std::vector<Answer> answers_;
  std::size_t next_ = 0;
  std::vector<QString> texts_;
  QTimer timer_;
};

DialogAnswers::Answer Press(const char* button) {
  return [button](QWidget& dialog) {
    auto* target = dialog.findChild<QAbstractButton*>(QLatin1String(button));
    ASSERT_NE(target, nullptr) << button;
    target->click();
  };
}

DialogAnswers::Answer ChooseFile(const QString& path) {
  return [path](QWidget& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    ASSERT_NE(files, nullptr);
    files->selectFile(path);
    if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(path);
    QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
  };
}

class DesktopAnalysis : public ::testing::Test {
 protected:
  DesktopAnalysis() {
    StyledTestApplication();
    // Neither the introduction nor the overview, and no first-run question: this test walks
    // the steps themselves.
    QtSettingsStore setup(kSetupSettingsKey);
    setup.Write("PROGRAM", "L8", "0");
    setup.Write("PROGRAM", "L9", "0");
    QtSettingsStore mainWindow(kMainWindowSettingsKey);
    mainWindow.Write("PRG", "MC", "0");
    window_ = std::make_unique<Fan>();
    window_->show();
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    window_->Start({});
  }

  Fan& Window() { return *window_; }

  // The one visible widget of that name (or, for buttons, that command).
  template <typename T>
  T* Visible(const QString& name) {
    for (T* widget : window_->findChildren<T*>()) {
      const bool named = widget->objectName() == name || widget->property("command").toString() == name;
      if (named && widget->isVisible()) return widget;
    }
    return nullptr;
  }

  void Click(const QString& name) {
    auto* button = Visible<QAbstractButton>(name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // Types into the field as a person does: click into it, select what is there, type, then
  // Tab away.
  void Type(const QString& field, const QString& text) {
    auto* edit = Visible<QLineEdit>(field);
    ASSERT_NE(edit, nullptr) << field.toStdString();
    // The offscreen platform does not give the focus back after a message box.
    if (!window_->isActiveWindow()) {
      window_->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
  }

  void ChooseMenu(const QString& action) {
    auto* item = window_->findChild<QAction*>(action);
    ASSERT_NE(item, nullptr);
    item->trigger();
  }

  // With WATTORA_SCREENSHOT_DIR set, keeps a picture of the window for review.
  void Picture(const char* name) {
    const QString dir = qEnvironmentVariable("WATTORA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) window_->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
  }

  int Tab() { return window_->findChild<QTabWidget*>(QStringLiteral("CalcPanel"))->currentIndex(); }

  // Every label of the form against its widget: the window shows what the core holds.
  void ExpectLabelsShow(const MainWindow& core) {
    int compared = 0;
    core.form.ForEachLabel([&](const std::string& name, const Label& label) {
      if (label.Revision() == 0) return;
      for (QLabel* widget : window_->findChildren<QLabel*>(Q(name))) {
        EXPECT_EQ(widget->text().toStdString(), label.Caption()) << name;
        ++compared;
      }
    });
    EXPECT_GT(compared, 100);
  }

 private:
  std::unique_ptr<Fan> window_;
};

TEST_F(DesktopAnalysis, FanAnalysisThroughTheStepsSavedAndOpenedAgain) {
  Click(QStringLiteral("NEWFAN"));
  EXPECT_EQ(Tab(), 0);
  Type(QStringLiteral("QNUM1"), QStringLiteral("Hall 7"));
  EXPECT_EQ(Window().windowTitle(), QString::fromUtf8("KRA\u00AE Wattora Fan Application > Project: Hall 7"));
  Click(QStringLiteral("CONTINUE"));
  EXPECT_EQ(Tab(), 1);

  // The step-2 gate: Continue with empty fields shows IDS_22 and stays.
  {
    DialogAnswers answers({Press("OK")});
    Click(QStringLiteral("CONTINUE"));
    ASSERT_TRUE(answers.AllGiven());
    EXPECT_EQ(answers.Texts().front(), QStringLiteral("Please fill out all fields in STEP 2 to continue to the next step."));
  }
  EXPECT_EQ(Tab(), 1);

  const std::vector<std::pair<const char*, const char*>> inputs = {
      {"A104", "0.1"}, {"A105", "50"}, {"A122", "50"}, {"A125", "50"}, {"A109", "15000"}, {"A120", "4.5"}};
  for (const auto& [field, text] : inputs) Type(QLatin1String(field), QLatin1String(text));
  EXPECT_EQ(Visible<QLineEdit>(QStringLiteral("A120"))->text(), QStringLiteral("4.50"));  // rewritten with its decimals

  // The duty-cycle page with a total of 99 keeps the user there.
  Click(QStringLiteral("DUTYCYCLE"));
  ASSERT_NE(Visible<QWidget>(QStringLiteral("DutyCyclePanel")), nullptr);
  Type(QStringLiteral("A112"), QStringLiteral("8"));
  {
    DialogAnswers answers({Press("OK")});
    Click(QStringLiteral("GOBACKSTEP2"));
    ASSERT_TRUE(answers.AllGiven());
  }
  ASSERT_NE(Visible<QWidget>(QStringLiteral("DutyCyclePanel")), nullptr);
  Type(QStringLiteral("A112"), QStringLiteral("9"));
  Click(QStringLiteral("GOBACKSTEP2"));
  ASSERT_NE(Visible<QWidget>(QStringLiteral("Step2")), nullptr);

  Picture("fan_step2");
  Click(QStringLiteral("CONTINUE"));
  Picture("fan_step3_4");
  Click(QStringLiteral("CONTINUE"));
  Picture("fan_step5");
  Click(QStringLiteral("CONTINUE"));
  Picture("fan_step6");
  EXPECT_EQ(Tab(), 4);

  // The same inputs through the command line's code path give the labels the window shows.
  ScriptedUserInterface cliPort;
  MainWindow cli(cliPort);
  CalcRequest request;
  request.newKind = ApplicationKind::Fan;
  request.actions.push_back({CalcAction::Kind::Set, "QNUM1", "Hall 7"});
  for (const auto& [field, text] : inputs) request.actions.push_back({CalcAction::Kind::Set, field, text});
  std::string problem;
  ASSERT_EQ(ExecuteCalcRequest(request, cli, problem), CalcOutcome::Completed) << problem;
  Window().State().form.ForEachLabel([&](const std::string& name, const Label& label) {
    if (name.ends_with("_UNIT") || !cli.form.HasLabel(name)) return;
    EXPECT_EQ(label.Caption(), cli.form.LabelNamed(name).Caption()) << name;
  });
  ExpectLabelsShow(Window().State());
  const QString payback = Visible<QLabel>(QStringLiteral("PAYBACKLABEL"))->text();
  EXPECT_FALSE(payback.isEmpty());

  // Save under a new name, start over, open it again.
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("hall7.DMC"));
  {
    DialogAnswers answers({ChooseFile(path)});
    ChooseMenu(QStringLiteral("SaveAs"));
    ASSERT_TRUE(answers.AllGiven());
  }
  ASSERT_TRUE(QFileInfo::exists(path)) << Window().State().record.CurrentFileName;
  EXPECT_FALSE(Window().State().record.Modified);
  Click(QStringLiteral("GOBACK"));
  {
    DialogAnswers answers({ChooseFile(path)});
    ChooseMenu(QStringLiteral("btnOpen"));
    ASSERT_TRUE(answers.AllGiven());
  }
  ASSERT_EQ(Tab(), 0);
  EXPECT_EQ(Visible<QLineEdit>(QStringLiteral("QNUM1"))->text(), QStringLiteral("Hall 7"));
  Click(QStringLiteral("CONTINUE"));
  EXPECT_EQ(Visible<QLineEdit>(QStringLiteral("A120"))->text(), QStringLiteral("4.50"));
  for (int step = 2; step <= 4; ++step) Click(QStringLiteral("CONTINUE"));
  EXPECT_EQ(Visible<QLabel>(QStringLiteral("PAYBACKLABEL"))->text(), payback);
  ExpectLabelsShow(Window().State());
}

TEST_F(DesktopAnalysis, PumpAnalysisLeavesItsHeadsEmptyAndCloseAsksToSave) {
  ChooseMenu(QStringLiteral("PumpAnalysisItem"));
  Click(QStringLiteral("CONTINUE"));
  EXPECT_TRUE(Visible<QLineEdit>(QStringLiteral("A120"))->text().isEmpty());
  for (const auto& [field, text] : std::vector<std::pair<const char*, const char*>>{
           {"A104", "0.1"}, {"A105", "50"}, {"A122", "50"}, {"A125", "50"}, {"A109", "15000"},
           {"A120", "40"}, {"A121", "8"}, {"A123", "4"}}) {
    Type(QLatin1String(field), QLatin1String(text));
  }
  for (int step = 2; step <= 4; ++step) Click(QStringLiteral("CONTINUE"));
  EXPECT_EQ(Tab(), 4);
  ExpectLabelsShow(Window().State());
  EXPECT_EQ(Window().findChild<QAbstractButton*>(QStringLiteral("R4"))->text(), QStringLiteral("Throttling Valve"));
  EXPECT_TRUE(Window().findChild<QAbstractButton*>(QStringLiteral("R5"))->isHidden());

  // A modified analysis with a complete step 2: "Save project before closing?", then
  // "Exit Program?"; Cancel on the second keeps the window.
  {
    DialogAnswers answers({Press("No"), Press("Cancel")});
    Window().close();
    ASSERT_TRUE(answers.AllGiven());
    EXPECT_EQ(answers.Texts(), (std::vector<QString>{QStringLiteral("Save project before closing?"),
                                                      QStringLiteral("Exit Program?")}));
  }
  EXPECT_TRUE(Window().isVisible());
}

}  // namespace
}  // namespace wattora
