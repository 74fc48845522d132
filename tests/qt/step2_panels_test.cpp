// Step 2's four panels (system data, duty cycle, advanced curve, zoomed graph) share one area
// of the page: whichever way a person goes into or out of one, and whatever message a step
// change shows on the way, exactly one of them is visible and it has the whole area.
#include <gtest/gtest.h>

#include <QLayout>
#include <QStringList>

#include "qt/desktop_session.h"

namespace wattora {
namespace {

const char* const kPanels[] = {"Step2", "DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH"};

class Step2Panels : public DesktopSession, public ::testing::WithParamInterface<int> {
 protected:
  Step2Panels() { Open({.language = GetParam()}); }

  // Exactly `shown` of the four is visible, on step 2, and it fills the area they share.
  void ExpectOnly(const char* shown, const QString& picture = {}) {
    SCOPED_TRACE(shown);
    QApplication::processEvents();  // the layouts run on posted events
    EXPECT_EQ(Tab(), 1);
    auto* page = Window().findChild<QWidget*>(QStringLiteral("SystemDataPage"));
    ASSERT_NE(page, nullptr);
    page->layout()->activate();
    QStringList visible;
    for (const char* name : kPanels) {
      if (Window().findChild<QWidget*>(QLatin1String(name))->isVisible()) visible << QLatin1String(name);
    }
    EXPECT_EQ(visible, QStringList{QLatin1String(shown)});
    const QWidget* panel = Window().findChild<QWidget*>(QLatin1String(shown));
    EXPECT_EQ(panel->geometry(), page->layout()->contentsRect());
    if (!picture.isEmpty()) Picture(QStringLiteral("panels_%1_%2").arg(GetParam() == 1 ? "de" : "en", picture));
  }

  // Clicks and answers the message boxes that follow with OK; their keys come back.
  std::vector<QString> ClickAnswered(const QString& name, std::size_t messages) {
    DialogAnswers answers(std::vector<DialogAnswers::Answer>(messages, Press("OK")));
    Click(name);
    EXPECT_TRUE(answers.AllGiven()) << name.toStdString();
    Activate();
    return answers.Keys();
  }

  std::vector<QString> SelectTabAnswered(int tab, std::size_t messages) {
    DialogAnswers answers(std::vector<DialogAnswers::Answer>(messages, Press("OK")));
    SelectTab(tab);
    EXPECT_TRUE(answers.AllGiven()) << "tab " << tab;
    Activate();
    return answers.Keys();
  }
};

using Keys = std::vector<QString>;

TEST_P(Step2Panels, OneAtATimeAtFullSizeWhicheverWayInOrOut) {
  Click(QStringLiteral("NEWFAN"));
  Click(QStringLiteral("CONTINUE"));
  ExpectOnly("Step2");
  // The step-2 gate.
  EXPECT_EQ(ClickAnswered(QStringLiteral("CONTINUE"), 1), Keys{"IDS_22"});
  ExpectOnly("Step2");
  for (const auto& [field, text] : {std::pair{"A104", "0.1"}, {"A105", "50"}, {"A122", "50"},
                                    {"A125", "50"}, {"A109", "15000"}, {"A120", "4.5"}}) {
    Type(QLatin1String(field), QLatin1String(text));
  }
  ExpectOnly("Step2", QStringLiteral("system_data"));

  // The duty cycle: kept by a total of 99 on the way back and on a step change.
  Click(QStringLiteral("DUTYCYCLE"));
  ExpectOnly("DutyCyclePanel", QStringLiteral("duty_cycle"));
  Type(QStringLiteral("A112"), QStringLiteral("8"));
  EXPECT_EQ(ClickAnswered(QStringLiteral("GOBACKSTEP2"), 1), Keys{"IDS_14"});
  ExpectOnly("DutyCyclePanel");
  EXPECT_EQ(SelectTabAnswered(2, 1), Keys{"IDS_14"});
  ExpectOnly("DutyCyclePanel");
  Type(QStringLiteral("A112"), QStringLiteral("9"));
  Click(QStringLiteral("GOBACKSTEP2"));
  ExpectOnly("Step2");
  Click(QStringLiteral("DUTYCYCLE"));
  SelectTab(2);
  EXPECT_EQ(Tab(), 2);
  Click(QStringLiteral("GOBACK"));
  ExpectOnly("Step2");

  // The advanced panel and its zoomed graph, there and back.
  Click(QStringLiteral("ADVANCED"));
  ExpectOnly("FanAdvanced", QStringLiteral("advanced"));
  Click(QStringLiteral("ZOOMGRAPH"));
  ExpectOnly("ADVANCEDGRAPH", QStringLiteral("zoomed_graph"));
  Click(QStringLiteral("GOBACKADVANCED"));
  ExpectOnly("FanAdvanced");
  Click(QStringLiteral("GOBACKSTEP2"));
  ExpectOnly("Step2");
  // Leaving the zoomed graph by a step change, with a valid curve and then an invalid one.
  Click(QStringLiteral("ADVANCED"));
  Click(QStringLiteral("ZOOMGRAPH"));
  SelectTab(2);
  EXPECT_EQ(Tab(), 2);
  Click(QStringLiteral("GOBACK"));
  ExpectOnly("Step2");
  Click(QStringLiteral("ADVANCED"));
  const QString pointOne = Visible<QLineEdit>(QStringLiteral("A152"))->text();
  Type(QStringLiteral("A152"), Visible<QLineEdit>(QStringLiteral("A149"))->text());  // at the design flow
  Click(QStringLiteral("ZOOMGRAPH"));
  EXPECT_EQ(SelectTabAnswered(2, 1), Keys{"IDS_60"});
  ExpectOnly("FanAdvanced", QStringLiteral("after_IDS_60"));
  Type(QStringLiteral("A152"), pointOne);
  Click(QStringLiteral("GOBACKSTEP2"));
  ExpectOnly("Step2");

  // The system data checks of a step change send the user to the advanced panel.
  Type(QStringLiteral("A120"), QStringLiteral("4"));
  Type(QStringLiteral("A121"), QStringLiteral("5"));
  EXPECT_EQ(ClickAnswered(QStringLiteral("CONTINUE"), 1), Keys{"IDS_03"});
  ExpectOnly("FanAdvanced", QStringLiteral("after_IDS_03"));
  // Going back draws the curve, which sets the static head back to the design head.
  EXPECT_EQ(ClickAnswered(QStringLiteral("GOBACKSTEP2"), 1), Keys{"IDS_15"});
  ExpectOnly("Step2");
  EXPECT_EQ(Visible<QLineEdit>(QStringLiteral("A121"))->text(), Visible<QLineEdit>(QStringLiteral("A120"))->text());
  Type(QStringLiteral("A122"), QStringLiteral("60"));  // shaft power above the motor power
  EXPECT_EQ(ClickAnswered(QStringLiteral("CONTINUE"), 1), Keys{"IDS_04"});
  ExpectOnly("FanAdvanced");
  Click(QStringLiteral("ZOOMGRAPH"));
  ExpectOnly("ADVANCEDGRAPH");
  EXPECT_EQ(SelectTabAnswered(3, 1), Keys{"IDS_04"});
  ExpectOnly("FanAdvanced");
  Click(QStringLiteral("GOBACKSTEP2"));
  ExpectOnly("Step2");
  Type(QStringLiteral("A122"), QStringLiteral("50"));

  // Out of the zoomed graph by closing the analysis; the next one starts on the system data.
  Click(QStringLiteral("ADVANCED"));
  Click(QStringLiteral("ZOOMGRAPH"));
  {
    DialogAnswers answers({Press("No")});
    ChooseMenu(QStringLiteral("NewAnalysisItem"));
    EXPECT_EQ(answers.Keys(), Keys{"IDS_21"});
  }
  Activate();
  Click(QStringLiteral("NEWFAN"));
  Click(QStringLiteral("CONTINUE"));
  ExpectOnly("Step2");
}

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, Step2Panels, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 1 ? "German" : "English"; });

}  // namespace
}  // namespace wattora
