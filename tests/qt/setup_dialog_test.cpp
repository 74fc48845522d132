// The setup dialog and the logo dialog driven as a user would, with the options kept in a real
// settings file of a temporary home folder.
#include "options/qt/MULT.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <tuple>

#include "analysis/unit_labels.h"
#include "app/analysis_steps.h"
#include "app/main_window.h"
#include "options/qt/CLOGO.h"
#include "options/qt/qt_settings_store.h"
#include "options/setup_settings.h"
#include "qt/qt_test_application.h"
#include "ui/scripted_user_interface.h"

namespace wattora {
namespace {

// The file QSettings keeps for organisation NORVANE and application KRAWT under the test home.
// Tests read its bytes or check that it exists.
QString SettingsFile() { return TestHome() + "/.config/NORVANE/KRAWT.conf"; }

// Runs `act` on the modal dialog that the next exec() opens; whatever `act` leaves open is
// cancelled, so that a failing test cannot hang.
void WhenModalOpens(std::function<void(QWidget*)> act) {
  // A zero-delay timer fires only once an event loop runs, which is the loop inside the next
  // exec(), so the modal dialog is active by then.
  QTimer::singleShot(0, [act] {
    QWidget* modal = QApplication::activeModalWidget();
    // An ASSERT inside the lambda only leaves the lambda, so `act` is skipped when no modal is
    // open.
    ASSERT_NE(modal, nullptr);
    act(modal);
    // Rejecting whatever `act` left visible ends the modal loop, so exec() returns and the test
    // goes on. A dialog that `act` already closed is left alone.
    if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible()) dialog->reject();
  });
}

template <typename T>
T* Find(const QWidget* parent, const char* name) {
  // A missing widget records a non-fatal failure naming the object, and null is returned.
  T* widget = parent->findChild<T*>(QString::fromLatin1(name));
  if (!widget) ADD_FAILURE() << "no widget " << name;
  return widget;
}

// Radio buttons and check boxes react only on their indicator and caption, so they are clicked
// near their left edge rather than in the middle of a stretched widget.
void Click(const QWidget* parent, const char* name) {
  QAbstractButton* button = Find<QAbstractButton>(parent, name);
  const bool indicator = qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button);
  // For a 20-pixel-tall check box the click lands at (6, 10); other buttons are clicked at their
  // centre.
  const QPoint at = indicator ? QPoint(6, button->height() / 2) : button->rect().center();
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

void ShowPage(const QWidget* dialog, SetupPage page) {
  // Clicks "next" until the wanted page is current, relying on the page buttons wrapping round, so
  // every page can be reached from any start.
  auto* pages = Find<QTabWidget>(dialog, "SetupPages");
  while (pages->currentIndex() != static_cast<int>(page)) Click(dialog, "NextPageButton");
}

bool Checked(const QWidget* dialog, const char* name) { return Find<QAbstractButton>(dialog, name)->isChecked(); }

// A solid dark blue PNG written under the test home. The default 250 by 100 size is a picture the
// preview can load.
QString WritePicture(const QString& name, QSize size = {250, 100}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::darkBlue);
  const QString path = TestHome() + "/" + name;
  EXPECT_TRUE(image.save(path, "PNG"));
  return path;
}

// Writes raw bytes under the test home, for files that are no readable picture.
QString WriteText(const QString& name, const QByteArray& bytes) {
  const QString path = TestHome() + "/" + name;
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  return path;
}

class SetupDialogTest : public ::testing::Test {
 protected:
  // Clears the QSettings values and removes the file, so each test, and each case of the looping
  // tests that call SetUp again, starts with nothing stored.
  void SetUp() override {
    StyledTestApplication();
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "NORVANE", "KRAWT");
    settings.clear();
    settings.sync();
    QFile::remove(SettingsFile());
    // The store is made after the clearing, so it starts from the emptied settings.
    store_ = std::make_unique<QtSettingsStore>(kSetupSettingsKey);
  }

  void Store(const char* section, const char* name, const char* text) { store_->Write(section, name, text); }

  // What start-up does: the options from the store.
  void Load() { LoadProgramOptions(*store_, options_, units_); }

  // The context holds the fixture's options, units, store and interface. What the dialog changes
  // therefore lands in these members, and every help request is collected in helpTopics_. By
  // default no analysis is active and the dialog opens on Preferences.
  SetupDialogContext Context(bool analysisActive = false, SetupPage page = SetupPage::Preferences) {
    return SetupDialogContext{options_, units_, *store_, ui_,
                              [this](std::string_view topic) { helpTopics_.emplace_back(topic); },
                              analysisActive, page};
  }

  ProgramOptions options_;
  UnitSettings units_;
  std::unique_ptr<QtSettingsStore> store_;
  ScriptedUserInterface ui_;
  std::vector<std::string> helpTopics_;
};

TEST_F(SetupDialogTest, AnEmptyStoreShowsTheDefaults) {
  Load();
  // Nothing is stored, so every control shows the value LoadProgramOptions fills in on its own.
  TMULTIP dialog(Context());
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Properties");
  auto* pages = Find<QTabWidget>(&dialog, "SetupPages");
  EXPECT_EQ(pages->currentIndex(), 0);
  const QStringList captions = {"1: Preferences", "2: Report Layout", "3: Engineering Units", "4. Currency",
                                "5. Unit Notation", "6. Economics"};
  ASSERT_EQ(pages->count(), captions.size());
  for (int i = 0; i < pages->count(); ++i) EXPECT_EQ(pages->tabText(i), captions[i]);

  EXPECT_TRUE(Checked(&dialog, "L8"));
  EXPECT_TRUE(Checked(&dialog, "L9"));
  EXPECT_FALSE(Checked(&dialog, "RE1"));
  EXPECT_EQ(Find<QComboBox>(&dialog, "LanguageCombo")->currentText(), "English");
  // The first choice of every unit and currency group is selected by default, and the later
  // choices are not.
  for (const char* name : {"FP001", "FF001", "PP001", "PF001", "PW001", "CUR001", "U001"}) {
    EXPECT_TRUE(Checked(&dialog, name)) << name;
  }
  for (const char* name : {"FP002", "FF006", "PP003", "PF004", "PW002", "CUR004", "U002"}) {
    EXPECT_FALSE(Checked(&dialog, name)) << name;
  }
  // The custom symbol field is enabled only when the user-defined currency is chosen.
  EXPECT_FALSE(Find<QLineEdit>(&dialog, "CURRCUSTOM")->isEnabled());
  EXPECT_TRUE(Find<QRadioButton>(&dialog, "FF003")->isEnabled());
  EXPECT_EQ(Find<QLineEdit>(&dialog, "LOGOFILEN")->text(), "");
  // The logo path is empty, so the preview stays hidden.
  EXPECT_TRUE(Find<QLabel>(&dialog, "LogoPreview")->isHidden());
  EXPECT_EQ(units_.CurrencySymbol, "$");
  // Building and showing the dialog writes nothing, so no settings file appears.
  EXPECT_FALSE(QFile::exists(SettingsFile()));  // showing writes nothing
}

TEST_F(SetupDialogTest, StoredValuesSelectTheirChoices) {
  struct Case {
    const char* name;
    const char* text;
    const char* checked;  // the choice selected, or the language shown
  };
  // Each case stores one value, reloads, and checks which choice or language the dialog shows. FFU
  // 5 selects FF006, while FFU 6 selects the first choice, FF001, and LANGUAGE 2 shows English.
  for (const Case& c : {Case{"FFU", "5", "FF006"}, Case{"FFU", "6", "FF001"}, Case{"PPU", "2", "PP003"},
                        Case{"NTU", "2", "U003"}, Case{"PWU", "1", "PW002"}, Case{"LANGUAGE", "1", "Deutsch"},
                        Case{"LANGUAGE", "2", "English"}}) {
    // SetUp clears the settings and makes a fresh store. options_ and units_ are reset too, so
    // nothing from the previous case carries over.
    SetUp();
    Store("PROGRAM", c.name, c.text);
    options_ = {};
    units_ = {};
    Load();
    TMULTIP dialog(Context());
    if (std::string_view(c.name) == "LANGUAGE") {
      EXPECT_EQ(Find<QComboBox>(&dialog, "LanguageCombo")->currentText(), c.checked) << c.text;
    } else {
      EXPECT_TRUE(Checked(&dialog, c.checked)) << c.name << " = " << c.text;
    }
  }
}

// A stored symbol longer than four characters is cut on load: "ABCDE" becomes "ABCD". Typing is
// also stopped at four, so "SFr.xyz" leaves "SFr.".
TEST_F(SetupDialogTest, UserDefinedCurrencyWithAFiveCharacterSymbol) {
  Store("PROGRAM", "CRU", "3");
  Store("PROGRAM", "CCT", "ABCDE");
  Load();
  EXPECT_EQ(units_.CurrencySymbol, "ABCD");
  TMULTIP dialog(Context(false, SetupPage::Currency));
  dialog.show();
  auto* custom = Find<QLineEdit>(&dialog, "CURRCUSTOM");
  EXPECT_TRUE(Checked(&dialog, "CUR004"));
  EXPECT_TRUE(custom->isEnabled());
  EXPECT_EQ(custom->text(), "ABCD");

  // Choosing another currency disables the custom field, and choosing the user-defined one again
  // enables it.
  Click(&dialog, "CUR002");
  EXPECT_FALSE(custom->isEnabled());
  Click(&dialog, "CUR004");
  EXPECT_TRUE(custom->isEnabled());
  custom->clear();
  QTest::keyClicks(custom, "SFr.xyz");
  EXPECT_EQ(custom->text(), "SFr.");
}

TEST_F(SetupDialogTest, ChoicesAreLockedWhileAnAnalysisIsActive) {
  Store("PROGRAM", "CRU", "3");
  Load();
  TMULTIP dialog(Context(true, SetupPage::EngineeringUnits));
  dialog.show();
  // Every radio button of every choice group, named through ChoiceName, must be disabled while an
  // analysis is active.
  for (ChoiceGroup group : kChoiceGroups) {
    for (int index = 0; index < ChoiceCount(group); ++index) {
      const std::string name = ChoiceName(group, index);
      EXPECT_FALSE(Find<QRadioButton>(&dialog, name.c_str())->isEnabled()) << name;
    }
  }
  EXPECT_FALSE(Find<QComboBox>(&dialog, "LanguageCombo")->isEnabled());
  EXPECT_FALSE(Find<QLineEdit>(&dialog, "CURRCUSTOM")->isEnabled());
  // Report and start-up fields stay editable during an analysis; only units, currency and language
  // are locked.
  for (const char* name : {"L8", "L9", "RE1", "LOGOFILEN", "CompanyInfo", "PRBY", "VIEWLOGO"}) {
    EXPECT_TRUE(Find<QWidget>(&dialog, name)->isEnabled()) << name;
  }
  // A click on a disabled radio button changes nothing, so FF001 stays selected.
  Click(&dialog, "FF003");  // shown, but cannot be changed
  EXPECT_TRUE(Checked(&dialog, "FF001"));
  EXPECT_FALSE(Checked(&dialog, "FF003"));
}

TEST_F(SetupDialogTest, CancelAfterChangingUnitsLeavesUnitsAndStore) {
  // Writing FFU creates the file, which gives a baseline to compare byte for byte after
  // cancelling.
  Store("PROGRAM", "FFU", "1");
  Load();
  const UnitSettings before = units_;
  const QByteArray fileBefore = [] {
    QFile file(SettingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  ASSERT_FALSE(fileBefore.isEmpty());

  // Changes three unit groups and the currency, then presses Cancel inside the modal dialog.
  WhenModalOpens([](QWidget* dialog) {
    ShowPage(dialog, SetupPage::EngineeringUnits);
    for (const char* name : {"FF003", "PP003", "PW002"}) Click(dialog, name);
    ShowPage(dialog, SetupPage::Currency);
    Click(dialog, "CUR003");
    Click(dialog, "CancelButton");
  });
  // RunProgramSetup returns false when the dialog is cancelled. The units and the file must match
  // their state before the dialog opened.
  EXPECT_FALSE(RunProgramSetup(Context(), nullptr));

  EXPECT_EQ(units_.FanFlowUnit, before.FanFlowUnit);
  EXPECT_EQ(units_.PumpPressureUnit, before.PumpPressureUnit);
  EXPECT_EQ(units_.PowerUnit, before.PowerUnit);
  EXPECT_EQ(units_.CurrencySymbol, before.CurrencySymbol);
  QFile file(SettingsFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), fileBefore);
}

TEST_F(SetupDialogTest, SaveAndExitWritesTheSettingsFileAndAPumpAnalysisUsesTheUnits) {
  Load();
  const QString logo = WritePicture("logo.png");
  WhenModalOpens([&logo](QWidget* dialog) {
    // The dialog opens on Preferences with L8 checked and RE1 not, so these clicks toggle them.
    Click(dialog, "L8");   // off
    Click(dialog, "RE1");  // on
    // Down moves the language combo from English to index 1.
    QTest::keyClick(Find<QComboBox>(dialog, "LanguageCombo"), Qt::Key_Down);
    Click(dialog, "NextPageButton");
    QTest::keyClicks(Find<QLineEdit>(dialog, "LOGOFILEN"), logo);
    auto* company = Find<QPlainTextEdit>(dialog, "CompanyInfo");
    QTest::keyClicks(company, "Acme Ltd");
    // Return splits the company block into two lines, which are stored with "\r\n" after each
    // line.
    QTest::keyClick(company, Qt::Key_Return);
    QTest::keyClicks(company, "1 Main St");
    QTest::keyClicks(Find<QPlainTextEdit>(dialog, "PRBY"), "J. Doe");
    Click(dialog, "NextPageButton");
    for (const char* name : {"FP003", "FF004", "PP003", "PF004", "PW002"}) Click(dialog, name);
    Click(dialog, "NextPageButton");
    Click(dialog, "CUR004");
    auto* custom = Find<QLineEdit>(dialog, "CURRCUSTOM");
    // With no CCT stored, the custom field shows "-". Ctrl+A selects it, so typing "CHF" replaces
    // it.
    EXPECT_EQ(custom->text(), "-");  // the stored symbol, by default "-"
    QTest::keyClick(custom, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(custom, "CHF");
    Click(dialog, "NextPageButton");
    // U003 stores NTU 2, which makes the decimal separator a comma.
    Click(dialog, "U003");
    Click(dialog, "SaveAndExitButton");
  });
  // RunProgramSetup returns true after "Save and Exit", and options_ and units_ already hold the
  // new values.
  EXPECT_TRUE(RunProgramSetup(Context(), nullptr));

  // Memory follows at once.
  EXPECT_FALSE(options_.ShowIntroduction);
  EXPECT_TRUE(options_.ShowReportThumbnails);
  EXPECT_EQ(options_.LanguageIndex, 1);
  EXPECT_EQ(units_.CurrencySymbol, "CHF");
  EXPECT_EQ(units_.DecimalSeparator, ",");

  // The file, read by a QSettings of its own.
  QSettings file(SettingsFile(), QSettings::IniFormat);
  // Each stored choice is its 0-based index in its group: FP003 gives FPU 2, FF004 gives FFU 3,
  // PF004 gives PFU 3 and PW002 gives PWU 1. Every text block ends each line, the last one too,
  // with "\r\n".
  const std::pair<const char*, const char*> expected[] = {
      {"SETUP/PROGRAM/L8", "0"},        {"SETUP/PROGRAM/L9", "1"},   {"SETUP/PROGRAM/RE1", "1"},
      {"SETUP/PROGRAM/FPU", "2"},       {"SETUP/PROGRAM/FFU", "3"},  {"SETUP/PROGRAM/PPU", "2"},
      {"SETUP/PROGRAM/PFU", "3"},       {"SETUP/PROGRAM/PWU", "1"},  {"SETUP/PROGRAM/CRU", "3"},
      {"SETUP/PROGRAM/CCT", "CHF"},     {"SETUP/PROGRAM/NTU", "2"},  {"SETUP/PROGRAM/LANGUAGE", "1"},
      {"SETUP/USER/CPINFO", "Acme Ltd\r\n1 Main St\r\n"}, {"SETUP/USER/PREP", "J. Doe\r\n"}};
  for (auto [key, value] : expected) EXPECT_EQ(file.value(key).toString(), value) << key;
  EXPECT_EQ(file.value("SETUP/CUSTOMREP/LOGOFN").toString(), logo);

  // The next start reads the same options back.
  ProgramOptions nextOptions;
  UnitSettings nextUnits;
  // A new QtSettingsStore reads the settings back as the next start would.
  LoadProgramOptions(QtSettingsStore(kSetupSettingsKey), nextOptions, nextUnits);
  // The "\r\n" after the last line does not produce an empty line when read back.
  EXPECT_EQ(nextOptions.CompanyInfo, (std::vector<std::string>{"Acme Ltd", "1 Main St"}));
  EXPECT_EQ(nextOptions.PreparedBy, (std::vector<std::string>{"J. Doe"}));
  EXPECT_EQ(nextOptions.LogoFileName, logo.toStdString());
  EXPECT_EQ(nextUnits.CurrencySymbol, "CHF");
  // FP003, stored as FPU 2, is captioned "Pa".
  EXPECT_EQ(UnitCaption(nextUnits, UnitKind::FanPressure), "Pa");

  // A pump analysis started now shows m wg and l/s beside its fields.
  ScriptedUserInterface port;
  MainWindow state(port);
  CreateMainWindow(state);
  // The saved units are given to the window state before the analysis starts, so its labels are
  // built with them.
  state.units = units_;
  StartAnalysis(state, ApplicationKind::Pump);
  // PP003 shows as "m wg", PF004 as "l/s", PW002 as "kW", and the custom currency appears as
  // "CHF".
  EXPECT_EQ(state.form.LabelNamed(UnitLabelName("A120")).Caption(), "m wg");
  EXPECT_EQ(state.form.LabelNamed(UnitLabelName("A149")).Caption(), "l/s");
  EXPECT_EQ(state.form.LabelNamed(UnitLabelName("A105")).Caption(), "kW");
  EXPECT_EQ(state.form.LabelNamed(UnitLabelName("A104")).Caption(), "CHF");
}

// "Save and Exit" into a settings folder that cannot be written: the user is told where, and
// the choices hold until the program ends.
TEST_F(SetupDialogTest, SaveAndExitIntoASettingsFolderThatCannotBeWrittenSaysSoAndKeepsTheChoices) {
  // The settings folder is the one that holds the file.
  const QString folder = QFileInfo(SettingsFile()).path();
  // Two ways to make writing fail: a folder the owner may not write to, or a folder standing where
  // the file should be.
  const std::vector<std::pair<const char*, std::function<void()>>> spoils = {
      {"read-only folder", [folder] {
         QDir().mkpath(folder);
         QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
       }},
      {"settings file a folder", [] { QDir().mkpath(SettingsFile()); }},
  };
  for (const auto& [name, spoil] : spoils) {
    SCOPED_TRACE(name);
    // The superuser writes into a read-only folder all the same.
    if (geteuid() == 0 && std::string_view(name) == "read-only folder") continue;
    SetUp();
    options_ = {};
    units_ = {};
    // Clearing the recorded messages makes the one-warning check count only this case.
    ui_.Clear();
    spoil();
    // The store is made after spoiling, so it meets the unwritable place.
    store_ = std::make_unique<QtSettingsStore>(kSetupSettingsKey);
    Load();
    WhenModalOpens([](QWidget* dialog) {
      QTest::keyClick(Find<QComboBox>(dialog, "LanguageCombo"), Qt::Key_Down);
      Click(dialog, "NextPageButton");
      QTest::keyClicks(Find<QPlainTextEdit>(dialog, "CompanyInfo"), "Acme Ltd");
      Click(dialog, "SaveAndExitButton");
    });
    EXPECT_TRUE(RunProgramSetup(Context(), nullptr));
    // Exactly one warning, SETTINGS_NOT_SAVED, whose text names the settings file path.
    ASSERT_EQ(ui_.Messages().size(), 1u);
    EXPECT_EQ(ui_.Messages()[0].key, "SETTINGS_NOT_SAVED");
    EXPECT_EQ(ui_.Messages()[0].type, MessageType::Warning);
    EXPECT_NE(ui_.Messages()[0].text.find(SettingsFile().toStdString()), std::string::npos);
    // Language 1 was saved. The program language is set back to 0 while options_ still holds index
    // 1.
    ApplyProgramLanguage(0);

    // In effect for the session: in memory, and in the dialog shown again.
    EXPECT_EQ(options_.LanguageIndex, 1);
    EXPECT_EQ(options_.CompanyInfo, std::vector<std::string>{"Acme Ltd"});
    {
      // A new dialog built from the same options shows the unsaved choices for the rest of the
      // session.
      TMULTIP dialog(Context());
      EXPECT_EQ(Find<QComboBox>(&dialog, "LanguageCombo")->currentText(), "Deutsch");
      EXPECT_EQ(Find<QPlainTextEdit>(&dialog, "CompanyInfo")->toPlainText(), "Acme Ltd");
    }
    ApplyProgramLanguage(0);
    // Write permission is restored and the spoiled path removed, so the next case and later tests
    // can write settings again.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(SettingsFile()).removeRecursively();
  }
}

TEST_F(SetupDialogTest, PageButtonsWrapAndHelpOpensTheSetupTopic) {
  Load();
  // Opened on page index 1. "Next" wraps from the last page, 5, to 0, and "previous" wraps from 0
  // to 5.
  TMULTIP dialog(Context(false, SetupPage::ReportLayout));  // as "&Edit Report" opens it
  dialog.show();
  auto* pages = Find<QTabWidget>(&dialog, "SetupPages");
  EXPECT_EQ(pages->currentIndex(), 1);
  for (int expected : {2, 3, 4, 5, 0, 1}) {
    Click(&dialog, "NextPageButton");
    EXPECT_EQ(pages->currentIndex(), expected);
  }
  for (int expected : {0, 5, 4}) {
    Click(&dialog, "PreviousPageButton");
    EXPECT_EQ(pages->currentIndex(), expected);
  }
  Click(&dialog, "HelpButton");
  // The help button reports the "Program_Setup" topic once through the context's callback.
  EXPECT_EQ(helpTopics_, (std::vector<std::string>{"Program_Setup"}));
}

TEST_F(SetupDialogTest, TheEconomicsPageKeepsItsFieldsWithinTheirLimitsAndSavesThem) {
  // NTU 2 shows numbers with a comma before the decimals, so the defaults read "15", "5,00",
  // "2,00" and "0,400".
  Store("PROGRAM", "NTU", "2");  // 999.999,99
  Load();
  // The economics fields stay editable even with an analysis active.
  TMULTIP dialog(Context(true, SetupPage::Economics));  // open with an analysis too
  dialog.show();
  dialog.activateWindow();
  // The window must be active for the focus changes below to leave fields and trigger their
  // checks.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  auto* years = Find<QLineEdit>(&dialog, "SETECOYEARS");
  auto* discount = Find<QLineEdit>(&dialog, "SETECODISCOUNT");
  auto* co2 = Find<QLineEdit>(&dialog, "SETECOCO2");
  EXPECT_EQ(years->text(), "15");
  EXPECT_EQ(discount->text(), "5,00");
  EXPECT_EQ(Find<QLineEdit>(&dialog, "SETECOESCALATION")->text(), "2,00");
  EXPECT_EQ(co2->text(), "0,400");
  EXPECT_TRUE(years->isEnabled());
  EXPECT_EQ(years->accessibleName(), "Lifetime");

  // A minus sign only for the rates; a letter nowhere.
  years->setFocus();
  years->selectAll();
  // The years field drops both the minus sign and the letter, so "-2x50" leaves "250".
  QTest::keyClicks(years, "-2x50");
  EXPECT_EQ(years->text(), "250");
  // Leaving the field lowers 250 to 100 and beeps once.
  discount->setFocus();  // leaving the field: 250 years is too long
  EXPECT_EQ(years->text(), "100");
  EXPECT_EQ(ui_.Beeps(), 1);
  discount->selectAll();
  // A rate accepts a minus sign. On leaving, "-7,5" is shown with two decimals as "-7,50", with no
  // further beep.
  QTest::keyClicks(discount, "-7,5");
  co2->setFocus();
  EXPECT_EQ(discount->text(), "-7,50");
  EXPECT_EQ(ui_.Beeps(), 1);
  // Edits reach options_ only on saving.
  EXPECT_EQ(options_.EconomicsDefaults, EconomicsSettings{});  // nothing kept before saving

  Click(&dialog, "SaveAndExitButton");
  // The store keeps a point before the decimals whatever the display notation, so -7.5 is written
  // as "-7.5" and reads back the same after a restart.
  const EconomicsSettings saved{100, -7.5, 2, 0.4};
  EXPECT_EQ(options_.EconomicsDefaults, saved);
  EXPECT_EQ(store_->Read("ECONOMICS", "YEARS"), "100");
  EXPECT_EQ(store_->Read("ECONOMICS", "DISCOUNT"), "-7.5");
  ProgramOptions restarted;
  UnitSettings units;
  LoadProgramOptions(QtSettingsStore(kSetupSettingsKey), restarted, units);
  EXPECT_EQ(restarted.EconomicsDefaults, saved);
}

TEST_F(SetupDialogTest, ReportBlocksStopAt240Characters) {
  Load();
  TMULTIP dialog(Context(false, SetupPage::ReportLayout));
  dialog.show();
  auto* block = Find<QPlainTextEdit>(&dialog, "PRBY");
  // Typing 250 characters leaves 240. One more character, here "é", is refused once the block is
  // full.
  QTest::keyClicks(block, QString(250, QLatin1Char('x')));
  EXPECT_EQ(block->toPlainText().size(), 240);
  QTest::sendKeyEvent(QTest::Click, block, Qt::Key_unknown, QStringLiteral("\u00e9"), Qt::NoModifier);
  EXPECT_EQ(block->toPlainText(), QString(240, QLatin1Char('x')));
}

TEST_F(SetupDialogTest, LogoPreviewFollowsThePathQuietly) {
  const QString picture = WritePicture("preview.png");
  const QString broken = WriteText("broken.png", "not a picture");
  const QString pipe = TestHome() + "/pipe.png";
  // A named pipe is a path that exists but is no regular file.
  ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  Store("CUSTOMREP", "LOGOFN", picture.toUtf8().constData());
  Load();
  TMULTIP dialog(Context(false, SetupPage::ReportLayout));
  dialog.show();
  auto* preview = Find<QLabel>(&dialog, "LogoPreview");
  auto* field = Find<QLineEdit>(&dialog, "LOGOFILEN");
  EXPECT_TRUE(preview->isVisible());
  EXPECT_EQ(field->toolTip(), picture);

  struct Case {
    QString path;
    bool shown;
  };
  // The preview is hidden for a missing file, a file that is no picture, the pipe and a folder,
  // and shown again for the real picture.
  for (const Case& c : {Case{picture + "x", false}, Case{broken, false}, Case{pipe, false},
                        Case{TestHome(), false}, Case{picture, true}}) {
    field->clear();
    QTest::keyClicks(field, c.path);
    // The preview follows every keystroke, while the field keeps exactly what was typed.
    EXPECT_EQ(preview->isVisible(), c.shown) << c.path.toStdString();
    EXPECT_EQ(field->text(), c.path);
  }
  // No case shows a message, however bad the path.
  EXPECT_TRUE(ui_.Messages().empty());  // typing is never interrupted by a message
}

TEST_F(SetupDialogTest, LogoDialogKeepsThePathOfAnUnreadablePicture) {
  const QString broken = WriteText("broken.png", "not a picture");
  const QString good = WritePicture("good.png", {500, 200});
  const QString metafile = WriteText("drawing.wmf", QByteArray("\xd7\xcd\xc6\x9a", 4));
  // An unreadable picture gives one IDS_1 message naming its path. OK is disabled and the image
  // hidden, yet Path() still returns the given path.
  TCLG dialog(ui_, broken);
  dialog.show();
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(ui_.Messages()[0].key, "IDS_1");
  EXPECT_NE(ui_.Messages()[0].text.find(broken.toStdString()), std::string::npos);
  EXPECT_EQ(dialog.windowTitle(), "Company Logo");
  EXPECT_FALSE(Find<QPushButton>(&dialog, "OkButton")->isEnabled());
  EXPECT_FALSE(Find<QLabel>(&dialog, "LogoImage")->isVisible());
  EXPECT_EQ(dialog.Path(), broken);

  // The queued answer is taken by the next file dialog. Choosing a file Qt cannot load adds a
  // second message and leaves OK disabled.
  ui_.QueueFileChoice(metafile.toStdString());  // a format Qt cannot read
  Click(&dialog, "SelectFileButton");
  EXPECT_EQ(ui_.Messages().size(), 2u);
  EXPECT_FALSE(Find<QPushButton>(&dialog, "OkButton")->isEnabled());
  // The filter starts with all readable picture types, then PNG alone, and offers no WMF.
  const std::string filter = ui_.FileDialogs().back().filter;
  EXPECT_EQ(filter.rfind("All (*.png *.jpg *.jpeg *.bmp *.ico);;Portable Network Graphics (*.png);;", 0), 0u)
      << filter;
  EXPECT_EQ(filter.find("wmf"), std::string::npos);

  // A readable 500 by 200 picture enables OK and is shown in a 250 by 100 label. Accepting makes
  // Path() the new file.
  ui_.QueueFileChoice(good.toStdString());
  Click(&dialog, "SelectFileButton");
  EXPECT_TRUE(Find<QPushButton>(&dialog, "OkButton")->isEnabled());
  auto* image = Find<QLabel>(&dialog, "LogoImage");
  EXPECT_TRUE(image->isVisible());
  EXPECT_EQ(image->size(), QSize(250, 100));
  Click(&dialog, "OkButton");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Path(), good);
}

TEST_F(SetupDialogTest, LogoFileDialogSpeaksTheLanguageOfTheProgram) {
  // For English and German, the file dialog's title and the first words of its filter are checked.
  for (const auto& [language, title, first] : {std::tuple{0, "Open", "All ("}, std::tuple{1, "\u00D6ffnen", "Alle Bilddateien ("}}) {
    SetActiveLanguage(language);
    TCLG dialog(ui_, QString());
    dialog.show();
    // Answering nullopt cancels the file dialog, but its title and filter are still recorded.
    ui_.QueueFileChoice(std::nullopt);
    Click(&dialog, "SelectFileButton");
    // The language is reset before the assertions, so a failing ASSERT cannot leave German active
    // for later tests.
    SetActiveLanguage(0);
    ASSERT_FALSE(ui_.FileDialogs().empty());
    EXPECT_EQ(ui_.FileDialogs().back().title, title);
    EXPECT_EQ(ui_.FileDialogs().back().filter.rfind(first, 0), 0u) << ui_.FileDialogs().back().filter;
  }
}

TEST_F(SetupDialogTest, LogoDialogFromTheSetupDialog) {
  const QString first = WritePicture("first.png");
  const QString second = WritePicture("second.png");
  Store("CUSTOMREP", "LOGOFN", first.toUtf8().constData());
  Load();
  TMULTIP dialog(Context(false, SetupPage::ReportLayout));
  dialog.show();
  auto* field = Find<QLineEdit>(&dialog, "LOGOFILEN");

  // "&Cancel" after choosing another picture keeps the path.
  ui_.QueueFileChoice(second.toStdString());
  WhenModalOpens([](QWidget* logo) {
    EXPECT_NE(qobject_cast<TCLG*>(logo), nullptr);
    EXPECT_TRUE(Find<QPushButton>(logo, "OkButton")->isEnabled());
    Click(logo, "SelectFileButton");
    Click(logo, "CancelButton");
  });
  // VIEWLOGO opens the logo dialog modally, where WhenModalOpens acts on it.
  Click(&dialog, "VIEWLOGO");
  EXPECT_EQ(field->text(), first);

  // Clicking the preview opens the logo dialog as well; "&Ok" takes its picture.
  ui_.QueueFileChoice(second.toStdString());
  WhenModalOpens([](QWidget* logo) {
    Click(logo, "SelectFileButton");
    Click(logo, "OkButton");
  });
  // A click on the preview opens the logo dialog too. OK writes its path into the field and
  // tooltip, and the preview stays shown.
  QTest::mouseClick(Find<QLabel>(&dialog, "LogoPreview"), Qt::LeftButton);
  EXPECT_EQ(field->text(), second);
  EXPECT_EQ(field->toolTip(), second);
  EXPECT_TRUE(Find<QLabel>(&dialog, "LogoPreview")->isVisible());
  EXPECT_TRUE(ui_.Messages().empty());
}

}  // namespace
}  // namespace wattora
