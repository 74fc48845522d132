/*
 * Registers the main window's buttons, menu items and introduction check box, and carries out the
 * main window's own commands. Start-up runs through MainWindowShown and, when it returns true, a
 * later FirstRunQuestion. The commands that start, close or leave an analysis share one save
 * question in SaveBeforeLeaving. StartAnalysisCommand, CloseAnalysis, ProgramSetupCommand and
 * MayCloseProgram do nothing while the report is busy. TellSettingsTrouble reports store problems.
 * The setup store's write failures are reported every time, and the main window store's only once,
 * through MainWindowStoreFailureTold.
 */
#include "app/main_window_commands.h"

#include <array>
#include <utility>

#include "analysis/unit_labels.h"
#include "app/analysis_commands.h"
#include "app/analysis_steps.h"
#include "app/recalculate.h"
#include "app/recovery_file.h"
#include "files/file_io.h"
#include "options/EngUnits.h"
#include "options/main_window_settings.h"
#include "options/settings_trouble.h"
#include "options/setup_settings.h"
#include "options/recent_analyses.h"
#include "session/field_binding.h"
#include "session/step2_panels.h"
#include "ui/form_language.h"
#include "ui/messages.h"
#include "session/screens.h"

namespace wattora {
namespace {

// The push buttons and links of the main window by command, with their captions.
constexpr std::array<std::pair<std::string_view, std::string_view>, 36> kButtons = {{
    {"NEWANALYSIS", "New Analysis"},
    {"NEWFAN", "Fan Application"},
    {"NEWPUMP", "Pump Application"},
    {"OPENANALYSIS", "Open Analysis"},
    {"SAVEANALYSIS", "Save Analysis"},
    {"SAVEANALYSISAS", "Save Analysis as..."},
    {"PROGRAMSETUP", "Program Setup"},
    {"EDITREPORT", "&Edit Report"},
    {"EXITPROGRAM", "Exit Program"},
    {"CALCULATOR", "Calculator"},
    {"HELPCONTENTS", "Help"},
    {"WEBSITE", "Visit our website"},
    {"CONTACT", "Contact us"},
    {"ABOUT", "About / Contact us"},
    {"CONTINUE", "&Continue"},
    {"GOBACK", "&Go Back"},
    {"CANCELANALYSIS", "&Cancel Analysis"},
    {"CONTINUESTEP1", "&Continue to Step 1."},
    {"CLOSEANALYSIS", "&Close"},
    {"ADVANCED", "Advanced"},
    {"DUTYCYCLE", "Duty Cycle"},
    {"GOBACKSTEP2", "&Go Back to Step 2."},
    {"RESTORE2", "Restore Default Values"},
    {"RESTORE4", "Restore Default Values"},
    {"RESTOREDUTY", "Restore default values"},
    {"RESTOREADVANCED", "Restore Default Values"},
    {"ZOOMGRAPH", "Zoom Graph"},
    {"GOBACKADVANCED", "&Go Back to Advanced Mode"},
    {"POWERGRAPHS", "Power Graphs"},
    {"ENERGYGRAPHS", "Annual Energy Graphs"},
    {"PAYBACKGRAPH", "Payback Graph"},
    {"GRAPHS", "&Graphs"},
    {"GOBACKGRAPHS", "&Go Back"},
    {"HELP", "Help"},
    {"PRINTGRAPH", "Print Graph"},
    {"REPORTGO", "GO!"},
}};

// The menu bar's items: component name and caption.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kMenuItems = {{
    {"NewAnalysisItem", "New Analysis"},
    {"btnOpen", "&Open Analysis"},
    {"btnSave", "&Save Analysis"},
    {"SaveAs", "Save Analysis as..."},
    {"ProgramSetupItem", "Program Setup"},
    {"ExitProgramItem", "Exit Program"},
    {"FanAnalysisItem", "Fan Application Analysis"},
    {"PumpAnalysisItem", "Pump Application Analysis"},
    {"CalculatorItem", "Calculator"},
    {"HelpContentsItem", "Contents and Index"},
    {"WebsiteItem", "Visit our website"},
}};

constexpr std::string_view kAboutItem = "AboutItem";

// Looks the message up in the main window's text table, shows it through the window's port and
// returns the button the person pressed.
Button Ask(MainWindow& window, MessageType type, std::string_view key, std::initializer_list<Button> buttons) {
  return ShowMessage(window.ui, TextTable::MainWindow, type, key, buttons);
}

// CloseAnalysis sets the application back to None, so this is false again on the main menu.
bool AnalysisActive(const MainWindowState& state) { return state.record.Application != ApplicationKind::None; }

// The introduction screen's check box goes into option "L8", in memory and in the store.
void StoreIntroductionChoice(MainWindow& window) {
  window.options.ShowIntroduction = window.form.Checked(kIntroductionCheckBox);
  WriteBool(window.setupStore, setup_names::kProgramSection, setup_names::kShowIntroduction,
            window.options.ShowIntroduction);
}

}  // namespace

void AddMainWindowCommands(Form& form) {
  // The tables' order is the order in which the components are added. The About item follows the
  // other menu items, and the check box starts checked until MainWindowShown sets it from the
  // options.
  for (const auto& [name, caption] : kButtons) form.AddButton(std::string(name), caption);
  for (const auto& [name, caption] : kMenuItems) form.AddMenuItem(std::string(name), caption);
  form.AddMenuItem(std::string(kAboutItem), "About / Contact us");
  form.AddCheckBox(std::string(kIntroductionCheckBox), true).SetCaption("Show introduction screen");
}

void ShowMainMenu(MainWindowState& state) {
  Form& form = state.form;
  ShowScreen(form, Screen::MainMenu);
  form.SetWindowTitle(kProgramTitle);
}

bool MainWindowShown(MainWindow& window, std::string_view commandLineFile) {
  Form& form = window.form;
  ShowMainMenu(window);
  // FirstRun is read after loading and before the mark is written, so this start still counts as
  // the first one while the next start sees it done.
  LoadMainWindowSettings(window.mainWindowStore, window.options);
  const bool firstRun = window.options.FirstRun;
  if (firstRun) StoreFirstRunDone(window.mainWindowStore);
  TranslateFormCaptions(form, TextTable::MainWindow);
  form.SetChecked("LOCKA144", true);
  EnableSelectedCurveLock(form);
  form.SetChecked(kIntroductionCheckBox, window.options.ShowIntroduction);
  FillFieldsFromDefaults(window, FieldGroup::NewAnalysis);
  ShowStep2Panel(form, kSystemDataPanel);
  // The recovery file is offered before any command-line file is opened. A named file that is not
  // an existing regular file is ignored without a message.
  OfferRecoveryFile(window);
  if (!commandLineFile.empty() && RegularFileExists(commandLineFile)) {
    OpenNamedAnalysis(window, window.mainWindowStore, commandLineFile);
  }
  // Refreshed last, after any analysis opened from the command line.
  RefreshRecentMenu(window.options.RecentSlots, form);
  TellSettingsTrouble(window);
  return firstRun;
}

void TellSettingsTrouble(MainWindow& window) {
  // Set-aside settings of both stores are reported, and the setup store's write failures every
  // time.
  TellSetAsideSettings(window.ui, window.setupStore);
  TellSetAsideSettings(window.ui, window.mainWindowStore);
  TellFailedSettingsWrite(window.ui, window.setupStore);
  // Once a failure of the main window store has been reported, later failures are taken from the
  // store and dropped without a message. The flag is set only when TellFailedSettingsWrite returns
  // true.
  if (window.MainWindowStoreFailureTold) {
    window.mainWindowStore.TakeWriteFailure();
  } else if (TellFailedSettingsWrite(window.ui, window.mainWindowStore)) {
    window.MainWindowStoreFailureTold = true;
  }
}

void FirstRunQuestion(MainWindow& window) {
  // Yes opens program setup on its first page. Any other answer shows a plain message instead.
  if (Ask(window, MessageType::Confirmation, "IDS_58", {Button::Yes, Button::No}) == Button::Yes) {
    ProgramSetupCommand(window, 0);
  } else {
    Ask(window, MessageType::Plain, "IDS_59", {Button::OK});
  }
  // Whatever either branch wrote to the stores is reported right away.
  TellSettingsTrouble(window);
}

void NewAnalysisCommand(MainWindow& window) {
  // Only on the main menu does the command ask for an application; closing the chooser does
  // nothing. Anywhere else it closes the open analysis, which leads back to the main menu.
  if (window.form.Visible("MainMenuScreen")) {
    switch (window.ui.ChooseApplication()) {
      case ApplicationChoice::Fan: StartAnalysisCommand(window, ApplicationKind::Fan); break;
      case ApplicationChoice::Pump: StartAnalysisCommand(window, ApplicationKind::Pump); break;
      case ApplicationChoice::Closed: break;
    }
    return;
  }
  CloseAnalysis(window);
}

void StartAnalysisCommand(MainWindow& window, ApplicationKind kind) {
  if (window.ReportBusy) return;
  // The question comes only for an active, modified analysis whose step 2 is complete. Otherwise
  // the old analysis is replaced without asking.
  if (AnalysisActive(window) && window.record.Modified && StepTwoComplete(window)) {
    const bool pumpActive = window.record.Application == ApplicationKind::Pump;
    const bool newFan = kind == ApplicationKind::Fan;
    // The key depends on both the open and the new application. For example, an open pump analysis
    // and a new fan analysis give "IDS_48".
    const std::string_view key = pumpActive ? (newFan ? "IDS_48" : "IDS_50") : (newFan ? "IDS_49" : "IDS_51");
    const Button answer = Ask(window, MessageType::Confirmation, key, {Button::Yes, Button::No, Button::Cancel});
    // Cancel keeps the old analysis. Yes saves it first, and No drops the changes. After Yes or No
    // the file name is cleared, so the new analysis cannot be saved over the old file.
    if (answer == Button::Cancel) return;
    if (answer == Button::Yes) SaveAnalysis(window, window.mainWindowStore);
    window.record.CurrentFileName.clear();
  }
  if (window.options.ShowSetupOverview) {
    SetupOverviewContent content = SetupOverviewFor(window.units, window.options);
    const SetupOverviewResult result = window.ui.ShowSetupOverview(content);
    // CloseSetupOverview takes the content back into the options. The option is written to the
    // store before the result is checked, so it is kept even when the person cancels.
    CloseSetupOverview(window.options, content);
    WriteBool(window.setupStore, setup_names::kProgramSection, setup_names::kShowSetupOverview,
              window.options.ShowSetupOverview);
    if (result == SetupOverviewResult::Cancelled) return;
    // After program setup, the analysis still starts.
    if (result == SetupOverviewResult::ChangeSetup) ProgramSetupCommand(window, 0);
  }
  StartAnalysis(window, kind);
  // The introduction check box is set from the options again once the new analysis has started.
  window.form.SetChecked(kIntroductionCheckBox, window.options.ShowIntroduction);
}

namespace {

enum class LeaveBy { ClosingTheAnalysis, EndingTheProgram };

// "Save changes?" before an analysis with unsaved changes and a complete step 2 is left; false
// when the person cancels. Closing the analysis takes the open step's figures before saving.
bool SaveBeforeLeaving(MainWindow& window, LeaveBy leaving) {
  // No question when nothing is modified, no analysis is open, or step 2 is incomplete; leaving
  // then goes ahead and unsaved changes are dropped.
  if (!window.record.Modified || !AnalysisActive(window) || !StepTwoComplete(window)) return true;
  const Button answer =
      Ask(window, MessageType::Confirmation, "IDS_21", {Button::Yes, Button::No, Button::Cancel});
  if (answer == Button::Cancel) return false;
  if (answer == Button::Yes) {
    if (leaving == LeaveBy::ClosingTheAnalysis) CalcPanelChange(window);
    SaveAnalysis(window, window.mainWindowStore);
  }
  return true;
}

}  // namespace

void CloseAnalysis(MainWindow& window) {
  if (window.ReportBusy) return;
  if (!SaveBeforeLeaving(window, LeaveBy::ClosingTheAnalysis)) return;
  // Setting the application to None first makes AnalysisActive false. The QNUM fields and the file
  // name are then cleared, so nothing of the closed analysis carries over.
  window.record.Application = ApplicationKind::None;
  ShowMainMenu(window);
  window.form.SetText("QNUM1", "");
  window.form.SetText("QNUM", "");
  window.record.CurrentFileName.clear();
}

void CancelAnalysisCommand(MainWindow& window) {
  // Both ways out of the introduction screen store the check box's state first.
  StoreIntroductionChoice(window);
  CloseAnalysis(window);
}

void ContinueToStep1Command(MainWindow& window) {
  StoreIntroductionChoice(window);
  Form& form = window.form;
  ShowStepsScreen(form);
  form.SetWindowTitle(StepsWindowTitle(window));
}

void ProgramSetupCommand(MainWindow& window, int page) {
  if (window.ReportBusy) return;
  // Whatever the dialog returns, the captions, the check box and the unit labels are refreshed
  // afterwards from the options.
  window.ui.ShowProgramSetup(page);
  TranslateFormCaptions(window.form, TextTable::MainWindow);
  window.form.SetChecked(kIntroductionCheckBox, window.options.ShowIntroduction);
  RefreshUnitLabels(window.form, window.record, window.units);
}

void CalculatorCommand(MainWindow& window) {
  // When the desktop's calculator cannot be started, an information message takes its place.
  if (!window.ui.StartCalculator()) Ask(window, MessageType::Information, "IDS_120", {Button::OK});
}

bool MayCloseProgram(MainWindow& window) {
  // A busy report or a cancelled save question stops the close. Even with nothing to save, only a
  // Yes to the final question lets the program end.
  if (window.ReportBusy) return false;
  if (!SaveBeforeLeaving(window, LeaveBy::EndingTheProgram)) return false;
  return Ask(window, MessageType::Confirmation, "IDS_55", {Button::Yes, Button::Cancel}) == Button::Yes;
}

}  // namespace wattora
