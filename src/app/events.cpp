/*
 * Routes every UserEvent through Handle, which switches on the event kind and returns an empty
 * string when a handler ran or a reason when none did. Clicks try the form's choices first, then
 * refuse hidden or disabled buttons, and finally look the name up in kCommands. A menu choice
 * resolves a component name, or a caption with its '&' removed, to a recent-analysis slot or to a
 * kMenuCommands entry, and that entry runs again through RunCommand. Dispatch wraps Handle so that
 * a std::exception escaping any handler becomes the unexpected-error report. A test hook, held in
 * a function-local static, runs before each handler inside that guard.
 */
#include "app/events.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <utility>

#include "app/advanced_mode.h"
#include "app/analysis_commands.h"
#include "app/analysis_steps.h"
#include "app/energy_presenter.h"
#include "app/input_fields.h"
#include "app/main_window_commands.h"
#include "app/measured_data_dialog.h"
#include "app/portfolio_summary.h"
#include "app/recovery_file.h"
#include "charts/chart_names.h"
#include "charts/chart_printing.h"
#include "charts/graph_page.h"
#include "charts/result_charts.h"
#include "app/curve_commands.h"
#include "options/recent_analyses.h"
#include "options/settings_trouble.h"
#include "options/setup_settings.h"
#include "report/report_output.h"
#include "ui/messages.h"
#include "ui/fatal.h"

namespace wattora {
namespace {

using Command = std::function<void(MainWindow&)>;

// What each button, link and chart click means.
const std::pair<std::string_view, Command> kCommands[] = {
    {"NEWANALYSIS", NewAnalysisCommand},
    {"NEWFAN", [](MainWindow& w) { StartAnalysisCommand(w, ApplicationKind::Fan); }},
    {"NEWPUMP", [](MainWindow& w) { StartAnalysisCommand(w, ApplicationKind::Pump); }},
    {"OPENANALYSIS", [](MainWindow& w) { OpenAnalysis(w, w.mainWindowStore); }},
    {"SAVEANALYSIS", [](MainWindow& w) { SaveAnalysis(w, w.mainWindowStore); }},
    {"SAVEANALYSISAS", [](MainWindow& w) { SaveAnalysisAs(w, w.mainWindowStore); }},
    {"PROGRAMSETUP", [](MainWindow& w) { ProgramSetupCommand(w, 0); }},
    {"EDITREPORT", [](MainWindow& w) { ProgramSetupCommand(w, 1); }},
    {"EXITPROGRAM", [](MainWindow& w) { w.ExitRequested = true; }},
    {"CALCULATOR", CalculatorCommand},
    {"HELPCONTENTS", [](MainWindow& w) { w.ui.ShowHelpTopic("HLP_CONTENTS"); }},
    {"WEBSITE", [](MainWindow& w) { w.ui.OpenWebAddress(kWebsiteAddress); }},
    {"CONTACT", [](MainWindow& w) { w.ui.OpenWebAddress(kContactAddress); }},
    {"ABOUT", [](MainWindow& w) { w.ui.ShowAbout(); }},
    {"CONTINUE", ContinueClick},
    {"GOBACK", GoBackClick},
    {"CANCELANALYSIS", CancelAnalysisCommand},
    {"CONTINUESTEP1", ContinueToStep1Command},
    {"CLOSEANALYSIS", CloseAnalysis},
    {"ADVANCED", AdvancedClick},
    {"CurveChart", AdvancedClick},
    {"DUTYCYCLE", OpenDutyCyclePage},
    {"DutyChart", OpenDutyCyclePage},
    {"GOBACKSTEP2",
     [](MainWindow& w) {
       // One button serves two pages: it leaves the duty cycle page while that panel is showing,
       // and otherwise goes back from step 2.
       if (w.form.Visible("DutyCyclePanel")) LeaveDutyCyclePage(w);
       else GoBackToStep2Click(w);
     }},
    {"RESTORE2", [](MainWindow& w) { RestoreStep2Defaults(w); }},
    {"RESTORE4", [](MainWindow& w) { RestoreStep4Defaults(w); }},
    {"RESTOREDUTY", [](MainWindow& w) { RestoreDutyCycleDefaults(w); }},
    {"IMPORTDUTY", ImportMeasuredDataCommand},
    {"COMPARESYSTEMS",
     [](MainWindow& w) {
       // With no application chosen the click does nothing, yet it still counts as handled and
       // returns an empty result.
       if (w.record.Application != ApplicationKind::None) w.ui.ShowSystemsComparison(w.SystemsComparisonWindow);
     }},
    {"PORTFOLIO", PortfolioSummaryCommand},
    {"RESTOREADVANCED", [](MainWindow& w) { RestoreAdvancedDefaults(w); }},
    {"ZOOMGRAPH", ZoomGraphClick},
    {"Chart1", ZoomGraphClick},
    {"GOBACKADVANCED", GoBackToAdvancedModeClick},
    {"POWERGRAPHS", [](MainWindow& w) { OpenGraphPage(w, GraphButton::PowerGraphs); }},
    {"ENERGYGRAPHS", [](MainWindow& w) { OpenGraphPage(w, GraphButton::AnnualEnergyGraphs); }},
    {"PAYBACKGRAPH", [](MainWindow& w) { OpenGraphPage(w, GraphButton::PaybackGraph); }},
    {"GRAPHS", [](MainWindow& w) { OpenGraphPage(w, GraphButton::Graphs); }},
    {"GOBACKGRAPHS", GraphPageGoBackClick},
    {"REPORTVIEW", [](MainWindow& w) { ViewReportCommand(w, w.report); }},
    {"REPORTPRINT", [](MainWindow& w) { PrintReportCommand(w, w.report); }},
    {"REPORTEXPORT", [](MainWindow& w) { ExportReportCommand(w, w.report); }},
    {"REPORTEMAIL", [](MainWindow& w) { EmailReportCommand(w, w.report); }},
    // The report step's "Comparison of All Systems" box: a program option, kept at once.
    {"REPORTALLSYSTEMS",
     [](MainWindow& w) {
       // Flips the stored option from its current value, so each click toggles it; any failed
       // write of the setup store is told straight after.
       SaveReportAllSystemsPage(w.setupStore, w.options, !w.options.ReportAllSystemsPage);
       TellFailedSettingsWrite(w.ui, w.setupStore);
     }},
    {"PRINTGRAPH", [](MainWindow& w) { PrintChartClick(w, PrintButton::GraphPage); }},
    {"PRINTCURVECHART", [](MainWindow& w) { PrintChartClick(w, PrintButton::Step2); }},
    {"PRINTDUTYCHART", [](MainWindow& w) { PrintChartClick(w, PrintButton::DutyCyclePanel); }},
    {"PRINTADVANCEDCHART", [](MainWindow& w) { PrintChartClick(w, PrintButton::AdvancedPanel); }},
    {"PRINTZOOMEDCHART", [](MainWindow& w) { PrintChartClick(w, PrintButton::ZoomedGraph); }},
};

// What each menu item means: the command it runs.
const std::pair<std::string_view, std::string_view> kMenuCommands[] = {
    {"NewAnalysisItem", "NEWANALYSIS"},   {"btnOpen", "OPENANALYSIS"},
    {"btnSave", "SAVEANALYSIS"},          {"SaveAs", "SAVEANALYSISAS"},
    {"ProgramSetupItem", "PROGRAMSETUP"}, {"ExitProgramItem", "EXITPROGRAM"},
    {"FanAnalysisItem", "NEWFAN"},        {"PumpAnalysisItem", "NEWPUMP"},
    {"CalculatorItem", "CALCULATOR"},     {"HelpContentsItem", "HELPCONTENTS"},
    {"WebsiteItem", "WEBSITE"},           {"AboutItem", "ABOUT"},
};

// Used for a component that exists but is hidden or disabled, and for a menu item that maps to no
// command.
std::string NotOffered(std::string_view name) { return std::string(name) + " is not offered"; }

// Removes every '&', so "Save &As" and "Save As" both give "Save As"; a doubled "&&" loses both
// characters.
std::string WithoutAccelerator(std::string_view caption) {
  std::string plain;
  for (char c : caption) {
    if (c != '&') plain += c;
  }
  return plain;
}

// HELP is checked before the table because it takes its topic from the event text, and an empty
// topic is refused. Otherwise the first kCommands entry with the same name runs, and an unknown
// name gives a message rather than an exception.
std::string RunCommand(MainWindow& window, std::string_view name, std::string_view topic) {
  if (name == "HELP") {
    if (topic.empty()) return "HELP needs a topic";
    window.ui.ShowHelpTopic(topic);
    return {};
  }
  for (const auto& [command, handler] : kCommands) {
    if (command == name) {
      handler(window);
      return {};
    }
  }
  return "nothing to click named " + std::string(name);
}

std::string ClickChoice(MainWindow& window, std::string_view name) {
  Form& form = window.form;
  const Choice& choice = form.ChoiceNamed(name);
  // R3 is refused even when it is visible and enabled.
  if (!choice.Visible() || !choice.Enabled() || name == "R3") return NotOffered(name);
  // The position in kComparisonButtons is cast to ComparisonSystem, so the order of that array
  // must follow the enum. The radio button is set rather than toggled, so a second click keeps it
  // checked.
  for (std::size_t i = 0; i < kComparisonButtons.size(); ++i) {
    if (name != kComparisonButtons[i]) continue;
    form.SetChecked(name, true);
    ShowComparison(window, static_cast<ComparisonSystem>(i));
    return {};
  }
  // These two radio buttons are likewise set, never toggled, before LockClick runs.
  if (name == "LOCKA144" || name == "LOCKA149") {
    form.SetChecked(name, true);
    LockClick(window, name);
    return {};
  }
  // Every other choice toggles like a check box; HorizClick runs after HORIZ already holds its new
  // state.
  form.SetChecked(name, !choice.Checked());
  if (name == "HORIZ") HorizClick(window);
  return {};
}

// Choices never reach the command table. A name that is neither a choice nor a button, such as a
// chart like Chart1 or a link, goes straight to RunCommand, with the event text serving as the
// HELP topic.
std::string Click(MainWindow& window, const UserEvent& event) {
  Form& form = window.form;
  if (form.HasChoice(event.name)) return ClickChoice(window, event.name);
  if (form.Has(event.name, ComponentKind::Button)) {
    const PushButton& button = form.ButtonNamed(event.name);
    if (!button.Visible() || !button.Enabled()) return NotOffered(event.name);
  }
  return RunCommand(window, event.name, event.text);
}

// An exact component name wins. Otherwise the first menu item whose caption, without '&', equals
// the name without '&' is used. Recent slots are zero-based here but passed on as 1-based, so slot
// 0 opens entry 1.
std::string ChooseMenu(MainWindow& window, std::string_view name) {
  std::string item(name);
  if (!window.form.Has(item, ComponentKind::MenuItem)) {
    item.clear();
    window.form.ForEachComponent([&](const std::string& component, ComponentKind kind, const Component& c) {
      if (kind == ComponentKind::MenuItem && item.empty() &&
          WithoutAccelerator(static_cast<const MenuItem&>(c).Caption()) == WithoutAccelerator(name)) {
        item = component;
      }
    });
    if (item.empty()) return "no menu item named " + std::string(name);
  }
  const MenuItem& menuItem = window.form.MenuItemNamed(item);
  if (!menuItem.Visible() || !menuItem.Enabled()) return NotOffered(item);
  for (std::size_t slot = 0; slot < kRecentCount; ++slot) {
    if (item == RecentItemName(slot)) {
      OpenRecentAnalysis(window, window.mainWindowStore, static_cast<int>(slot) + 1);
      return {};
    }
  }
  for (const auto& [menu, command] : kMenuCommands) {
    if (menu == item) return RunCommand(window, command, {});
  }
  return NotOffered(item);
}

std::string SelectTab(MainWindow& window, const UserEvent& event) {
  Form& form = window.form;
  if (!form.Has(event.name, ComponentKind::PageControl)) return "no page control named " + event.name;
  PageControl& pages = form.Pages(event.name);
  // The index must lie in [0, PageCount); with three pages only 0, 1 and 2 are accepted, and a
  // hidden page control refuses them all.
  if (!pages.Visible() || event.index < 0 || event.index >= pages.PageCount()) {
    return "no tab " + std::to_string(event.index) + " in " + event.name;
  }
  // A tab change on CalcPanel goes through TabClick instead of setting the active page directly.
  if (event.name == "CalcPanel") TabClick(window, event.index);
  else pages.SetActivePage(event.index);
  return {};
}

// A function-local static, so the hook exists on first use and is shared by every window.
EventHook& CurrentEventHook() {
  static EventHook hook;
  return hook;
}

std::string Handle(MainWindow& window, const UserEvent& event) {
  // The hook runs before any check, so a hook that throws fails the event inside Dispatch's try
  // block.
  if (CurrentEventHook()) CurrentEventHook()(event);
  Form& form = window.form;
  switch (event.kind) {
    case EventKind::Edit:
      if (!form.HasField(event.name)) return "no field named " + event.name;
      TypeIntoField(window, event.name, event.text, true);
      return {};
    case EventKind::Leave:
      if (!form.HasField(event.name)) return "no field named " + event.name;
      CheckFieldOnExit(window, event.name);
      return {};
    case EventKind::Click: return Click(window, event);
    case EventKind::SelectTab: return SelectTab(window, event);
    case EventKind::ChooseMenu: return ChooseMenu(window, event.name);
    case EventKind::SelectCombo:
      if (event.name != kYearsCombo) return "no combo box named " + event.name;
      YearsComboChange(window, event.index);
      return {};
    case EventKind::Shown:
      window.FirstRunQuestionDue = MainWindowShown(window, event.text);
      return {};
    case EventKind::CloseRequested:
      // Cleared before the question, so the flag stays false if MayCloseProgram throws.
      window.CloseAllowed = false;
      window.CloseAllowed = MayCloseProgram(window);
      return {};
    case EventKind::Timer:
      if (event.name != kFirstRunTimer) return "no timer named " + event.name;
      // std::exchange reads and clears the flag in one step, so each due flag asks the question
      // once; a second timer event gets the "not due" message.
      if (!std::exchange(window.FirstRunQuestionDue, false)) return "the first-run question is not due";
      FirstRunQuestion(window);
      return {};
    case EventKind::OpenFile:
      OpenNamedAnalysis(window, window.mainWindowStore, event.text);
      return {};
  }
  // Reached only for an EventKind value outside the listed enumerators.
  return "unknown event";
}

}  // namespace

// TellSettingsTrouble follows every handled event, including one that returned a reason. An
// exception thrown while a fatal error is already in progress is rethrown rather than reported a
// second time. ReportUnexpectedError never returns, so the catch does not fall off the end.
std::string Dispatch(MainWindow& window, const UserEvent& event) {
  try {
    std::string result = Handle(window, event);
    TellSettingsTrouble(window);
    return result;
  } catch (const std::exception& error) {
    if (FatalErrorInProgress()) throw;
    ReportUnexpectedError(window, error.what());
  }
}

// Accepts HELP, command names, menu component names and recent item names; menu captions are not
// recognised here, although ChooseMenu accepts them.
bool KnowsCommand(std::string_view name) {
  if (name == "HELP") return true;
  for (const auto& entry : kCommands) {
    if (entry.first == name) return true;
  }
  for (const auto& entry : kMenuCommands) {
    if (entry.first == name) return true;
  }
  for (std::size_t slot = 0; slot < kRecentCount; ++slot) {
    if (name == RecentItemName(slot)) return true;
  }
  return false;
}

// Returns the previous hook so that a test can put it back.
EventHook SetEventHook(EventHook hook) { return std::exchange(CurrentEventHook(), std::move(hook)); }

void ReportUnexpectedError(MainWindow& window, std::string_view what) {
  std::string text = "EXCEPTION ERROR : ";
  text += what;
  text += " Program Aborted !";
  // The recovery file is written before the box appears. When it yields a path, the IDS_230 text
  // and that path are appended, each after a '\r'; an empty path leaves the message without them.
  if (const std::string kept = WriteRecoveryFile(window, window.RecoveryFolder); !kept.empty()) {
    text += '\r';
    text += Message(TextTable::MessageHolder, "IDS_230");
    text += '\r';
    text += kept;
  }
  FatalError(window.ui, text, MessageType::Error, Button::OK);
}

}  // namespace wattora
