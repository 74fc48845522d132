/*
 * Starts a new analysis and moves among the step pages of CalcPanel. Continue, Go Back and a tab
 * click all go through ChangeStepTo, which clamps the page and runs CalcPanelChange. The
 * duty-cycle page swaps step 2's panels and copies the hours to and from their mirror fields.
 */
#include "app/analysis_steps.h"

#include <algorithm>

#include "app/input_fields.h"
#include "app/navigation_components.h"
#include "app/new_analysis.h"
#include "charts/curve_charts.h"
#include "charts/result_charts.h"
#include "app/energy_presenter.h"
#include "app/recalculate.h"
#include "session/step2_panels.h"
#include "ui/form_language.h"
#include "ui/messages.h"
#include "session/screens.h"

namespace wattora {
namespace {


// The page is clamped to the step pages, so Go Back on page 0 stays on 0 and Continue on the last
// page stays there, but CalcPanelChange still runs each time.
void ChangeStepTo(MainWindowState& state, int page) {
  state.form.Pages("CalcPanel").SetActivePage(std::clamp(page, 0, kStepPageCount - 1));
  CalcPanelChange(state);
}

}  // namespace

// With an empty QNUM only the program title is shown; otherwise IDS_57 for a pump or IDS_56 for a
// fan is added, followed by the project name.
std::string StepsWindowTitle(const MainWindowState& state) {
  std::string title(kProgramTitle);
  const std::string& project = state.form.Text("QNUM");
  if (project.empty()) return title;
  const bool pump = state.record.Application == ApplicationKind::Pump;
  title += Message(TextTable::MainWindow, pump ? "IDS_57" : "IDS_56");
  title += project;
  return title;
}

// The title is set to the program title first and replaced by the steps title only when the guide
// screen is not shown. The pump restriction on the comparison comes after the pump titles.
void StartAnalysis(MainWindowState& state, ApplicationKind kind) {
  Form& form = state.form;
  ResetRecordForNewAnalysis(state, kind);
  ResetCurveTracking(state);
  TranslateFormCaptions(form, TextTable::MainWindow);
  state.form.SetWindowTitle(std::string(kProgramTitle));
  Recalculate(state);
  form.Pages("CalcPanel").SetActivePage(0);
  form.SetVisible("GraphsScreen", false);
  form.Pages("CalcPanel").SetVisible(true);  // hidden while a graph page was open
  ShowStep2Panel(form, kSystemDataPanel);
  if (kind == ApplicationKind::Pump) {
    SetPumpTitles(state);
    state.record.RestrictComparisonToPump();
  } else {
    SetFanTitles(state);
  }
  form.SetText("QNUM1", form.Text("QNUM"));
  RefreshDutyCycle(state);
  const bool guide = state.options.ShowIntroduction;
  ShowScreen(form, guide ? Screen::Guide : Screen::Steps);
  if (!guide) state.form.SetWindowTitle(StepsWindowTitle(state));
}

void ContinueClick(MainWindowState& state) {
  ChangeStepTo(state, state.form.Pages("CalcPanel").ActivePage() + 1);
}

void GoBackClick(MainWindowState& state) {
  ChangeStepTo(state, state.form.Pages("CalcPanel").ActivePage() - 1);
}

void TabClick(MainWindowState& state, int page) { ChangeStepTo(state, page); }

// The page opens only when step 2 is complete and the system data check passes; the hours are
// copied to the mirrors after the panel is shown.
void OpenDutyCyclePage(MainWindowState& state) {
  if (!StepTwoComplete(state)) {
    ShowMessage(state.ui, TextTable::MainWindow, MessageType::Information, "IDS_20", {Button::OK});
    return;
  }
  if (!CheckSystemData(state, true)) return;
  Form& form = state.form;
  ShowStep2Panel(form, kDutyCyclePanel);
  CopyHoursToMirrors(form);
}

// Leaving needs a duty total of exactly 100; at 95 the IDS_14 message is shown and the page stays.
// The mirrors are copied back before the duty cycle is refreshed.
void LeaveDutyCyclePage(MainWindowState& state) {
  if (state.energy.Duty.DutyTotal != 100) {
    ShowMessage(state.ui, TextTable::MainWindow, MessageType::Information, "IDS_14", {Button::OK});
    return;
  }
  ShowStep2Panel(state.form, kSystemDataPanel);
  CopyMirrorsToHours(state.form);
  RefreshDutyCycle(state);
}

}  // namespace wattora
