// A whole analysis through the real widgets of the main window, as a person does it: typing
// with key events, leaving fields by moving the focus, clicking, answering message boxes and
// file dialogs. Every label then shows what the command line computes for the same inputs.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/cli/calc_command.h"
#include "qt/desktop_session.h"
#include "ui/scripted_user_interface.h"

namespace wattora {
namespace {

class DesktopAnalysis : public DesktopSession {
 protected:
  // Neither the introduction nor the overview, and no first-run question: this test walks
  // the steps themselves.
  DesktopAnalysis() { Open(); }

  // Every label of the form against its widget: the window shows what the core holds.
  void ExpectLabelsShow(const MainWindow& core) {
    int compared = 0;
    core.form.ForEachLabel([&](const std::string& name, const Label& label) {
      if (label.Revision() == 0) return;
      for (QLabel* widget : Window().findChildren<QLabel*>(Q(name))) {
        EXPECT_EQ(widget->text().toStdString(), label.Caption()) << name;
        ++compared;
      }
    });
    EXPECT_GT(compared, 100);
  }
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

  Picture(QStringLiteral("fan_step2"));
  Click(QStringLiteral("CONTINUE"));
  Picture(QStringLiteral("fan_step3_4"));
  Click(QStringLiteral("CONTINUE"));
  Picture(QStringLiteral("fan_step5"));
  Click(QStringLiteral("CONTINUE"));
  Picture(QStringLiteral("fan_step6"));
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
