// The advanced-mode panel of step 2: entering it, leaving it, its zoomed graph, its curve
// fields, choices and restore command.
#include "analysis/number_notation.h"
#include "app/field_follow_ups.h"
#include "app/input_fields.h"
#include "app/advanced_mode.h"
#include "app/recalculate.h"
#include "charts/curve_charts.h"
#include "app/curve_commands.h"
#include "session/step2_panels.h"
#include "ui/messages.h"

namespace wattora {
namespace {

// A changed peak efficiency puts the additional efficiency point at this share of it, a
// changed peak-efficiency flow puts its flow at this share; the restored curve's point 2
// and end point lie at twice the design flow.
constexpr double kAddEfficiencyRatio = 0.8;
constexpr double kAddEfficiencyFlowRatio = 0.5;

// A follow-up field takes a share of its source when the source's text changed since the
// last time; `last` remembers the text.
void FollowChangedText(MainWindowState& state, std::string_view source, std::string& last,
                       std::string_view target, double ratio, int decimals) {
  const std::string& text = state.form.Text(source);
  if (text == last) return;
  last = text;
  const double value = WithinFieldLimits(state, target, ratio * FieldValue(state, source));
  state.form.SetText(target, FormatDisplayNumber(state.units, value, decimals));
}

void CheckHorizontal(MainWindowState& state) {
  if (state.form.Checked("HORIZ")) return;
  state.form.SetChecked("HORIZ", true);
  HorizClick(state);
}

}  // namespace

void AdvancedClick(MainWindowState& state) {
  if (!StepTwoComplete(state)) {
    ShowMessage(state.ui, TextTable::MainWindow, MessageType::Information, "IDS_24", {Button::OK});
    return;
  }
  if (!CheckSystemData(state, true)) return;
  ShowStep2Panel(state.form, kAdvancedPanel);
  Recalculate(state);
}

void GoBackToStep2Click(MainWindowState& state) {
  if (!ValidateCurveInputs(state, true)) return;
  BuildCurveModel(state);
  Recalculate(state);
  if (!state.CalcError) ShowStep2Panel(state.form, kSystemDataPanel);
  // Leaving the panel also ends a step change that an earlier failure left unfinished.
  state.StepChangeBusy = false;
}

void ZoomGraphClick(MainWindowState& state) {
  // The zoomed graph takes the advanced panel's place; a step change still checks the curve
  // (AdvancedCurveShown).
  ShowStep2Panel(state.form, kZoomedGraphPanel);
}

void GoBackToAdvancedModeClick(MainWindowState& state) { ShowStep2Panel(state.form, kAdvancedPanel); }

void HorizClick(MainWindowState& state) {
  if (state.ApplyingFile) return;  // a file being loaded sets the check box, not the user
  if (!ValidateCurveInputs(state, true)) return;
  BuildCurveModel(state);
  DrawCurveCharts(state);
}

void AfterCurveFieldExit(MainWindowState& state, std::string_view field) {
  ClampFieldToLimits(state, field, true);
  CurveState& curve = state.curve;
  if (field == "A145") {
    FollowChangedText(state, "A145", curve.LastPeakEffText, "A146", kAddEfficiencyRatio, 1);
  } else if (field == "A150") {
    FollowChangedText(state, "A150", curve.LastPeakFlowText, "A151", kAddEfficiencyFlowRatio, 2);
  }
  if (!ValidateCurveInputs(state, false)) return;
  BuildCurveModel(state);
  Recalculate(state);
  DrawCurveCharts(state);
}

void AdvancedRestoreClick(MainWindowState& state) { RestoreAdvancedDefaults(state); }

void AfterAdvancedRestore(MainWindowState& state) {
  CheckHorizontal(state);  // already done when the advanced panel's button started it
  CurveState& curve = state.curve;
  curve.CurveDefaultsPending = true;
  curve.LastPeakEffText.clear();
  curve.LastPeakFlowText.clear();
  EnableSelectedCurveLock(state.form);
  if (CheckSystemData(state, false)) {
    TrackHeadAndPower(state);
    Recalculate(state);
  }
  if (!ValidateCurveInputs(state, false)) return;
  BuildCurveModel(state);
  PlaceDefaultPointsAroundDesignFlow(state);
  BuildCurveModel(state);
  DrawCurveCharts(state);
}

}  // namespace wattora
