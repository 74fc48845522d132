/*
 * Shows the user what went wrong when a power and energy run fails, choosing the message by
 * application kind and moving the form back to the system data page where the curve is entered.
 */
#include "app/calculation_failure.h"

#include "session/check_note.h"
#include "session/step2_panels.h"
#include "ui/messages.h"

namespace wattora {
namespace {

constexpr int kSystemDataPage = 1;

// Picks the page before making the panels visible, hides the graph, then opens the system data
// panel of step 2.
void ShowSystemDataPage(Form& form) {
  form.Pages("CalcPanel").SetActivePage(kSystemDataPage);
  form.SetVisible("GraphPanel", false);
  form.Pages("CalcPanel").SetVisible(true);
  form.SetVisible("Step6Panel", true);
  ShowStep2Panel(form, kSystemDataPanel);
}

}  // namespace

void ReportInvalidSystemCurve(MainWindowState& state) {
  const bool pump = state.record.Application == ApplicationKind::Pump;
  // Pumps and fans have different message keys.
  ShowMessage(state.ui, TextTable::MainWindow, MessageType::Information,
              pump ? "IDS_17" : "IDS_16", {Button::OK});
  ShowSystemDataPage(state.form);
}

void ReportArithmeticFailure(MainWindowState& state) {
  // The message box appears only while a step change is busy. The check note and the error flag
  // are set in every case.
  if (state.StepChangeBusy) {
    ShowMessage(state.ui, TextTable::MainWindow, MessageType::Information, "IDS_18",
                {Button::OK});
  }
  ShowCheckNote(state.form, Message(TextTable::MainWindow, "IDS_19"));
  state.CalcError = true;
}

void ReportPowerFailure(MainWindowState& state, PowerRun run) {
  // Any other PowerRun value reports nothing.
  if (run == PowerRun::InvalidSystemCurve) ReportInvalidSystemCurve(state);
  if (run == PowerRun::ArithmeticFailure) ReportArithmeticFailure(state);
}

}  // namespace wattora
