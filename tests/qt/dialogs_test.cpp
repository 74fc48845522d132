// The splash window, the About dialog, the application selection and the setup overview:
// what they show and what each way of closing them returns.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "analysis/unit_settings.h"
#include "app/qt/About.h"
#include "app/qt/AppSelect.h"
#include "app/qt/EngUnits.h"
#include "app/qt/Loadscr.h"
#include "options/EngUnits.h"
#include "session/program_options.h"
#include "qt/qt_test_application.h"

namespace wattora {
namespace {

QString Text(const QWidget& dialog, const char* name) {
  if (const auto* label = dialog.findChild<QLabel*>(name)) return label->text();
  if (const auto* button = dialog.findChild<QAbstractButton*>(name)) return button->text();
  return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Runs `act` on the dialog as soon as its modal loop has started.
void WhenShown(QDialog& dialog, std::function<void(QDialog&)> act) {
  QTimer::singleShot(0, &dialog, [&dialog, act = std::move(act)] { act(dialog); });
}

void Click(QDialog& dialog, const char* button) {
  WhenShown(dialog, [button](QDialog& d) { d.findChild<QAbstractButton*>(button)->click(); });
}

TEST(SplashWindow, ShowsThePictureBorderlessInTheMiddleOfTheScreen) {
  StyledTestApplication();
  Loadscr splash;
  EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(splash.windowFlags().testFlag(Qt::SplashScreen));
  const auto* picture = splash.findChild<QLabel*>("SplashPicture");
  ASSERT_NE(picture, nullptr);
  ASSERT_FALSE(picture->pixmap().isNull()) << "the picture resource is not loaded";
  splash.show();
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
  EXPECT_EQ(about.size(), picture->pixmap().size() + QSize(20, 100));
  EXPECT_EQ(picture->size(), picture->pixmap().size());
  EXPECT_EQ(Text(about, "AboutVersionCaption"), "Version:");
  EXPECT_EQ(Text(about, "AboutVersionText"), "V1.21");
  EXPECT_EQ(about.findChild<QPushButton*>("AboutWebsiteLink")->property("command").toString(), "WEBSITE");
  EXPECT_EQ(Text(about, "AboutCloseButton"), "&Close");
  Click(about, "AboutCloseButton");
  EXPECT_EQ(about.exec(), QDialog::Accepted);
  EXPECT_FALSE(about.isVisible());
}

TEST(ApplicationSelection, ShowsItsChoicesWithTheirHints) {
  StyledTestApplication();
  AppSelect select;
  EXPECT_TRUE(select.windowTitle().isEmpty());
  EXPECT_EQ(Text(select, "AppSelectTitle"), "Select from the following options:");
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
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    AppSelect select;
    WhenShown(select, cases[i].act);
    EXPECT_EQ(select.Run(), cases[i].expected) << "case " << i;
    EXPECT_FALSE(select.isVisible()) << "case " << i;
  }
}

TEST(SetupOverview, ShowsTheUnitsInForce) {
  StyledTestApplication();
  UnitSettings units;
  units.PowerUnit = 1;
  units.FanPressureUnit = 2;
  units.PumpFlowUnit = 3;
  units.CurrencyChoice = 2;
  UpdateCurrencySymbol(units);
  ProgramOptions options;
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
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EngUnits overview;
    SetupOverviewContent content;
    content.ShowBeforeNewAnalysis = true;
    WhenShown(overview, [&](QDialog& d) {
      d.findChild<QCheckBox*>("ShowOverviewCheck")->click();  // the user unticks the box
      cases[i].act(d);
    });
    EXPECT_EQ(overview.Run(content), cases[i].expected) << "case " << i;
    EXPECT_FALSE(content.ShowBeforeNewAnalysis) << "case " << i;
  }
}

}  // namespace
}  // namespace wattora
