// The measured-data import dialog in the real main window: opened from the duty-cycle page and
// from the Energy Analysis menu, a file chosen with its browse button, the preview drawn, and
// OK filling the duty cycle (Cancel leaving it).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>

#include "app/events.h"
#include "app/qt/HelpWindow.h"
#include "app/qt/MeasuredDataDialog.h"
#include "charts/qt/chart_view.h"
#include "qt/desktop_session.h"

namespace wattora {
namespace {

// The ten duty-cycle share fields of the fan analysis, read together by Shares.
const QStringList kShareFields = {"A110", "A111", "A112", "A113", "A114", "A115", "A116", "A117", "A118", "A119"};

class MeasuredDataDesktop : public DesktopSession {
 protected:
  // Opens the window, loads the fan example, switches to the second step tab and opens the
  // duty-cycle page, where the share fields are shown.
  void OpenFanOnDutyPage() {
    Open();
    Window().OpenFromCommandLine(std::string(WATTORA_SOURCE_EXAMPLES) + "/fan_office_tower.DMC");
    Window().Dispatch(TabEvent("CalcPanel", 1));
    Window().Dispatch(ClickEvent("DUTYCYCLE"));
  }
  QString Shares() {
    QStringList shares;
    for (const QString& field : kShareFields) shares << Visible<QLineEdit>(field)->text();
    return shares.join(QLatin1Char(' '));
  }
  QString WriteLog() {
    const QString path = folder_.filePath(QStringLiteral("log.csv"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Four rows under a two-column header, with semicolon separators, CRLF line ends and decimal
    // commas.
    file.write("Zeit;Durchfluss %\r\n01.03.2024 00:00;95,5\r\n01.03.2024 00:15;44,9\r\n"
               "01.03.2024 00:30;45\r\n01.03.2024 00:45;4,9\r\n");
    return path;
  }

 private:
  // Removed with the fixture, so each test writes its log into a fresh folder.
  QTemporaryDir folder_;
};

TEST_F(MeasuredDataDesktop, ChosenFileIsPreviewedAndOkFillsTheDutyCycle) {
  OpenFanOnDutyPage();
  const QString log = WriteLog();
  bool inspected = false;
  // The single answer runs when the import dialog opens, and checks it both before and after a
  // file is chosen.
  DialogAnswers answers({
      [&](QWidget& dialog) {
        ASSERT_NE(qobject_cast<MeasuredDataDialog*>(&dialog), nullptr);
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OkButton"));
        auto* option = dialog.findChild<QCheckBox*>(QStringLiteral("OperatingTimeCheck"));
        // Nothing chosen yet: nothing to take.
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_FALSE(option->isEnabled());
        // The program's open dialog, answered from a timer of its own while it waits.
        QTimer::singleShot(100, [&] {
          QWidget* files = QApplication::activeModalWidget();
          ASSERT_NE(qobject_cast<QFileDialog*>(files), nullptr);
          ChooseFile(log)(*files);
        });
        // The click runs the modal file dialog and returns only after the timer above has answered
        // it, so the path is in the field right afterwards.
        dialog.findChild<QPushButton*>(QStringLiteral("BrowseButton"))->click();
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("FileField"))->text(), log);
        auto* columns = dialog.findChild<QComboBox*>(QStringLiteral("ColumnCombo"));
        // The header names two columns; the combo's third entry names the second of them.
        ASSERT_EQ(columns->count(), 3);
        EXPECT_EQ(columns->itemText(2), QStringLiteral("Column 2: Durchfluss %"));
        EXPECT_EQ(dialog.findChild<QRadioButton*>(QStringLiteral("FlowChoice"))->text(), QStringLiteral("Fl&ow in cfm"));
        const QString figures = dialog.findChild<QLabel*>(QStringLiteral("FiguresText"))->text();
        EXPECT_TRUE(figures.startsWith(QStringLiteral("Rows: 4\nUsed: 4\n"))) << figures.toStdString();
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("OperatingTimeText"))->text(),
                  QStringLiteral("18 hours per day, 7 days per week, 52 weeks per year"));
        // The chart draws the file's shares: the 100 % bar is 34 % high.
        auto* chart = dialog.findChild<ChartView*>();
        ASSERT_NE(chart, nullptr);
        // The chart's 34 matches the first share field, which is checked after OK.
        QLineSeries* bars = chart->Scene().LineOf("DutySeries2");
        ASSERT_NE(bars, nullptr);
        const QList<QPointF> points = bars->points();
        EXPECT_TRUE(std::any_of(points.begin(), points.end(), [](const QPointF& p) { return p.y() == 34; }));
        EXPECT_TRUE(ok->isEnabled());
        ASSERT_TRUE(option->isEnabled());
        // Ticked so that the operating time shown above is taken as well; A101A and A102A are
        // checked for it after OK.
        option->click();
        inspected = true;
        ok->click();
      },
  });
  // Clicking the page's IMPORTDUTY button opens the dialog; the test then waits up to five seconds
  // for every answer to have run.
  Click(QStringLiteral("IMPORTDUTY"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return answers.AllGiven(); }, 5000));
  EXPECT_TRUE(inspected);
  // The shares are joined with spaces in the order of kShareFields.
  EXPECT_EQ(Shares(), QStringLiteral("34 0 0 0 0 33 33 0 0 0"));
  EXPECT_EQ(Visible<QLineEdit>(QStringLiteral("A101A"))->text(), QStringLiteral("18"));
  EXPECT_EQ(Visible<QLineEdit>(QStringLiteral("A102A"))->text(), QStringLiteral("7.0"));
}

TEST_F(MeasuredDataDesktop, TheMenuItemOpensItTooAndCancelChangesNothing) {
  OpenFanOnDutyPage();
  // Taken before the dialog opens, to compare with the shares after Cancel.
  const QString before = Shares();
  const QString log = WriteLog();
  DialogAnswers answers({[&](QWidget& dialog) {
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("FileField"));
    file->setText(log);
    // Emitted by hand, since setText alone does not signal that editing finished, and that signal
    // is what makes the dialog take the typed path.
    emit file->editingFinished();
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("OkButton"))->isEnabled());
    // Help opens the dialog's own help topic.
    dialog.findChild<QPushButton*>(QStringLiteral("HelpButton"))->click();
    HelpWindow* help = nullptr;
    // The help window is looked for among the visible top-level windows; if several are visible,
    // the last one in the list is kept.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* window = qobject_cast<HelpWindow*>(widget); window && window->isVisible()) help = window;
    }
    EXPECT_NE(help, nullptr);
    if (help != nullptr) {
      EXPECT_TRUE(help->CurrentPage().path().endsWith(QStringLiteral("/en/measured_data.html")))
          << help->CurrentPage().toString().toStdString();
      help->close();
    }
    dialog.findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
  }});
  // This time the dialog is opened from the Energy Analysis menu item rather than from the page.
  ChooseMenu(QStringLiteral("ImportMeasuredDataItem"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return answers.AllGiven(); }, 5000));
  EXPECT_EQ(Shares(), before);
}

}  // namespace
}  // namespace wattora
