// The splash window, the About dialog, the application selection, the setup overview and the
// message boxes: what they show and what each way of closing them returns; where the file
// dialogs start.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <unistd.h>

#include "analysis/unit_settings.h"
#include "app/qt/About.h"
#include "app/qt/AppSelect.h"
#include "app/qt/EngUnits.h"
#include "app/qt/Loadscr.h"
#include "app/qt/qt_user_interface.h"
#include "options/EngUnits.h"
#include "options/program_options.h"
#include "qt/desktop_session.h"
#include "qt/qt_test_application.h"

namespace wattora {
namespace {

// Gives the text of the named label, else of the named button, else a "<no name>" placeholder, so
// a missing child fails an EXPECT_EQ with its name in the message instead of stopping the test.
QString Text(const QWidget& dialog, const char* name) {
  if (const auto* label = dialog.findChild<QLabel*>(name)) return label->text();
  if (const auto* button = dialog.findChild<QAbstractButton*>(name)) return button->text();
  return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Runs `act` on the dialog as soon as its modal loop has started.
void WhenShown(QDialog& dialog, std::function<void(QDialog&)> act) {
  // The zero-delay timer fires only once the event loop runs, which for a dialog that is not yet
  // shown means inside the exec() or Run() called after this. Because the dialog is the timer's
  // context, the call is dropped if the dialog is destroyed first, so the captured reference is
  // not used after that.
  QTimer::singleShot(0, &dialog, [&dialog, act = std::move(act)] { act(dialog); });
}

// Has to be set up before the dialog's exec() or Run(), because the click is queued until the
// modal loop is running.
void Click(QDialog& dialog, const char* button) {
  WhenShown(dialog, [button](QDialog& d) { d.findChild<QAbstractButton*>(button)->click(); });
}

// Builds the splash without showing it first. The flags and the picture are checked before show(),
// and the position only after it, since centring needs the real geometry.
TEST(SplashWindow, ShowsThePictureBorderlessInTheMiddleOfTheScreen) {
  StyledTestApplication();
  Loadscr splash;
  EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(splash.windowFlags().testFlag(Qt::SplashScreen));
  const auto* picture = splash.findChild<QLabel*>("SplashPicture");
  ASSERT_NE(picture, nullptr);
  ASSERT_FALSE(picture->pixmap().isNull()) << "the picture resource is not loaded";
  splash.show();
  // Compares the centre with the centre of the available area, which excludes panels. A Manhattan
  // length of at most 1 allows half-pixel rounding, for example an odd width, in one axis.
  const QPoint offset =
      splash.geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
  EXPECT_LE(offset.manhattanLength(), 1);
}

TEST(AboutDialog, IsSizedToItsPictureAndShowsTheVersion) {
  StyledTestApplication();
  About about;
  EXPECT_EQ(about.windowTitle(), QString::fromUtf8("About KRA\u00AE Wattora"));
  const auto* picture = about.findChild<QLabel*>("AboutPicture");
  ASSERT_NE(picture, nullptr);
  ASSERT_FALSE(picture->pixmap().isNull());
  about.show();
  // The dialog is the picture plus a fixed 20 pixels wider and 100 taller. For example, a 400×300
  // picture gives a 420×400 dialog.
  EXPECT_EQ(about.size(), picture->pixmap().size() + QSize(20, 100));
  EXPECT_EQ(picture->size(), picture->pixmap().size());
  EXPECT_EQ(Text(about, "AboutVersionCaption"), "Version:");
  EXPECT_EQ(Text(about, "AboutVersionText"), "V1.21");
  EXPECT_EQ(about.findChild<QPushButton*>("AboutWebsiteLink")->property("command").toString(), "WEBSITE");
  EXPECT_EQ(Text(about, "AboutCloseButton"), "&Close");
  // Queued here so the click happens inside exec(). Getting Accepted back shows the Close button
  // accepts rather than rejects.
  Click(about, "AboutCloseButton");
  EXPECT_EQ(about.exec(), QDialog::Accepted);
  EXPECT_FALSE(about.isVisible());
}

TEST(ApplicationSelection, ShowsItsChoicesWithTheirHints) {
  StyledTestApplication();
  AppSelect select;
  EXPECT_TRUE(select.windowTitle().isEmpty());
  EXPECT_EQ(Text(select, "AppSelectTitle"), "Select from the following options:");
  // Each row holds a button's object name, its caption and its tool tip. The Close button's
  // caption keeps its "&" mnemonic marker.
  const struct {
    const char* button;
    const char* caption;
    const char* hint;
  } choices[] = {{"FanApplicationButton", "Fan Application Energy Analysis", "Start Fan Application Analysis"},
                 {"PumpApplicationButton", "Pump Application Energy Analysis", "Start Pump Application Analysis"},
                 {"AppSelectCloseButton", "&Close", "Close"}};
  for (const auto& choice : choices) {
    EXPECT_EQ(Text(select, choice.button), choice.caption);
    EXPECT_EQ(select.findChild<QWidget*>(choice.button)->toolTip(), choice.hint);
  }
}

TEST(ApplicationSelection, ReturnsTheApplicationChosenOrNoneWhenClosed) {
  StyledTestApplication();
  const struct {
    std::function<void(QDialog&)> act;
    ApplicationKind expected;
  } cases[] = {
      {[](QDialog& d) { d.findChild<QAbstractButton*>("FanApplicationButton")->click(); }, ApplicationKind::Fan},
      {[](QDialog& d) { d.findChild<QAbstractButton*>("PumpApplicationButton")->click(); }, ApplicationKind::Pump},
      {[](QDialog& d) { d.findChild<QAbstractButton*>("AppSelectCloseButton")->click(); }, ApplicationKind::None},
      {[](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, ApplicationKind::None},
      {[](QDialog& d) { d.close(); }, ApplicationKind::None},
  };
  // A new AppSelect is made for each case, so a dialog closed in one case is never reused by the
  // next. All three ways of leaving without a choice (the Close button, Escape and the title bar)
  // give ApplicationKind::None.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    AppSelect select;
    WhenShown(select, cases[i].act);
    EXPECT_EQ(select.Run(), cases[i].expected) << "case " << i;
    EXPECT_FALSE(select.isVisible()) << "case " << i;
  }
}

TEST(SetupOverview, ShowsTheUnitsInForce) {
  StyledTestApplication();
  // The numbers match the texts expected below: power 1 is kW, fan pressure 2 is Pa, pump flow 3
  // is l/s and currency 2 is "€". Fan flow and pump pressure keep their defaults, which show as
  // cfm and PSI.
  UnitSettings units;
  units.PowerUnit = 1;
  units.FanPressureUnit = 2;
  units.PumpFlowUnit = 3;
  units.CurrencyChoice = 2;
  // Called after CurrencyChoice is set, so the symbol it puts into the units is the one for choice
  // 2.
  UpdateCurrencySymbol(units);
  ProgramOptions options;
  // Comes out as the overview's check box left unticked.
  options.ShowSetupOverview = false;
  EngUnits overview;
  overview.SetContent(SetupOverviewFor(units, options));
  EXPECT_EQ(overview.windowTitle(), "Program setup overview");
  EXPECT_EQ(Text(overview, "CurrencySymbolText"), QString::fromUtf8("\u20AC"));
  EXPECT_EQ(Text(overview, "PowerUnitsText"), "kW");
  EXPECT_EQ(Text(overview, "FanPressureUnitsText"), "Pa");
  EXPECT_EQ(Text(overview, "FanFlowUnitsText"), "cfm");
  EXPECT_EQ(Text(overview, "PumpPressureUnitsText"), "PSI");
  EXPECT_EQ(Text(overview, "PumpFlowUnitsText"), "l/s");
  EXPECT_FALSE(overview.findChild<QCheckBox*>("ShowOverviewCheck")->isChecked());
  EXPECT_EQ(overview.findChild<QCheckBox*>("ShowOverviewCheck")->text(),
            "Show this overview before start of a new analysis.");
}

TEST(SetupOverview, ReturnsTheButtonAndKeepsTheCheckBoxWhicheverWayItCloses) {
  StyledTestApplication();
  const struct {
    std::function<void(QDialog&)> act;
    SetupOverviewResult expected;
  } cases[] = {
      {[](QDialog& d) { d.findChild<QAbstractButton*>("OverviewContinueButton")->click(); },
       SetupOverviewResult::Continue},
      {[](QDialog& d) { d.findChild<QAbstractButton*>("OverviewChangeSetupButton")->click(); },
       SetupOverviewResult::ChangeSetup},
      {[](QDialog& d) { d.findChild<QAbstractButton*>("OverviewCancelButton")->click(); },
       SetupOverviewResult::Cancelled},
      {[](QDialog& d) { d.close(); }, SetupOverviewResult::Cancelled},
  };
  // The check box starts ticked and is unticked before each way of closing. It has to read false
  // afterwards even for Cancel and the title bar, so the box's state is written back to the
  // content whatever the result.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EngUnits overview;
    SetupOverviewContent content;
    content.ShowBeforeNewAnalysis = true;
    // The lambda captures i by reference. This is fine because it runs inside this iteration's
    // Run(), before i changes.
    WhenShown(overview, [&](QDialog& d) {
      d.findChild<QCheckBox*>("ShowOverviewCheck")->click();  // the user unticks the box
      cases[i].act(d);
    });
    EXPECT_EQ(overview.Run(content), cases[i].expected) << "case " << i;
    EXPECT_FALSE(content.ShowBeforeNewAnalysis) << "case " << i;
  }
}

// A question closed with Escape or the title bar's button answers with its cancelling
// choice: Cancel where it offers one, else No.
TEST(MessageBoxes, EscapeAndTheCloseButtonAnswerWithTheCancellingChoice) {
  StyledTestApplication();
  QtUserInterface ui;
  const struct {
    std::vector<Button> buttons;
    bool escape;  // else the title bar's close button
    Button expected;
  } cases[] = {
      {{Button::Yes, Button::No, Button::Cancel}, true, Button::Cancel},
      {{Button::Yes, Button::No, Button::Cancel}, false, Button::Cancel},
      {{Button::Yes, Button::Cancel}, true, Button::Cancel},
      {{Button::Yes, Button::Cancel}, false, Button::Cancel},
      {{Button::Yes, Button::No}, true, Button::No},
      {{Button::OK}, true, Button::OK},
  };
  // The case of a single OK button shows that Escape on a box with nothing to cancel answers with
  // that one button.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    MessageRequest request;
    request.type = MessageType::Confirmation;
    request.text = "Save project before closing?";
    request.buttons = cases[i].buttons;
    // Without a context object, this runs once ShowMessage's modal loop is processing events. By
    // then the box is the active modal widget.
    QTimer::singleShot(0, [escape = cases[i].escape] {
      // QPointer turns to null if the box is deleted once closed, so the delayed check never
      // touches a destroyed widget.
      QPointer<QWidget> box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      if (escape) QTest::keyClick(box, Qt::Key_Escape);
      else box->close();
      // A box that stays open is answered with its first button, so that the test goes on.
      QTimer::singleShot(100, [box] {
        if (box && box->isVisible()) box->findChildren<QAbstractButton*>().front()->click();
      });
    });
    EXPECT_EQ(ui.ShowMessage(request), cases[i].expected) << "case " << i;
  }
}

// The open and save dialogs start where the user chose a file last; before that in the
// program's folder when the user may write there, else in the user's documents folder.
TEST(FileDialogs, StartInTheFolderLastUsedElseWhereTheUserMayWrite) {
  StyledTestApplication();
  // The fallback folder is the Documents folder under the test home. It is created here so that
  // StartFolder has a real folder to fall back to.
  const QString documents = QDir(TestHome()).filePath(QStringLiteral("Documents"));
  ASSERT_TRUE(QDir().mkpath(documents));
  QTemporaryDir program;
  QtUserInterface ui;
  // A fresh temporary folder is writable by the user, so it becomes the start folder itself.
  ui.SetProgramFolder(program.path());
  EXPECT_EQ(ui.StartFolder(), program.path());
  // An installed program's folder: one the user cannot write to (root may write anywhere, so a
  // folder that is not there stands in for it).
  ui.SetProgramFolder(program.filePath(QStringLiteral("not-there")));
  EXPECT_EQ(ui.StartFolder(), documents);
  // Skipped for root, whose writes ignore permission bits, so a read-only folder would still count
  // as writable.
  if (geteuid() != 0) {
    // Read and enter only, no write. The folder exists but is not writable, which also falls back
    // to Documents.
    QFile::setPermissions(program.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ui.SetProgramFolder(program.path());
    EXPECT_EQ(ui.StartFolder(), documents);
    // Gives write permission back so QTemporaryDir can remove the folder at the end of the test.
    QFile::setPermissions(program.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  QTemporaryDir elsewhere;
  const QString chosen = elsewhere.filePath(QStringLiteral("Hall 7.DMC"));
  // The file is created empty so the open dialog is choosing a file that exists.
  QFile(chosen).open(QIODevice::WriteOnly);
  FileDialogRequest request;
  request.filter = "Analysis files (*.DMC)";
  std::vector<QString> startedIn;
  // Each call answers exactly one dialog. The answer records the folder the file dialog opened in,
  // then picks the file. The DialogAnswers object is destroyed on return, which stops its polling
  // timer before the next call.
  const auto choose = [&](const QString& file) {
    DialogAnswers answers({[&startedIn, file](QWidget& dialog) {
      startedIn.push_back(qobject_cast<QFileDialog*>(&dialog)->directory().absolutePath());
      ChooseFile(file)(dialog);
    }});
    return ui.ChooseFileToOpen(request);
  };
  EXPECT_EQ(choose(chosen), chosen.toStdString());
  // A suggested file name does not change the start folder. The second dialog still opens where
  // the first file was chosen.
  request.initialName = "Report.pdf";
  EXPECT_EQ(choose(chosen), chosen.toStdString());
  // The first dialog opens in Documents because the last program folder set cannot be written,
  // both as root and otherwise. The second opens in the folder of the file chosen by the first.
  EXPECT_EQ(startedIn, (std::vector<QString>{documents, elsewhere.path()}));
}

}  // namespace
}  // namespace wattora
