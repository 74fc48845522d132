/*
 * Checks the step-2 inputs and runs the recalculation pipeline and the step-page change.
 * StepTwoComplete and CheckSystemData act as gates. Recalculate refreshes the unit labels, stops
 * when step 2 is incomplete or pending curve defaults fail to apply, and otherwise runs the curve,
 * duty-cycle, chart, energy and cost stages in order. CalcPanelChange stores the fields,
 * validates, recalculates, and then either moves to the results view or sends the user back to the
 * advanced curve panel. The field pointers the checks use are held in a PipelineComponents object
 * kept by state.handlers.
 */
#include "app/recalculate.h"

#include <array>

#include "analysis/number_notation.h"
#include "analysis/unit_labels.h"
#include "app/input_fields.h"
#include "charts/curve_charts.h"
#include "charts/result_charts.h"
#include "app/curve_commands.h"
#include "app/energy_presenter.h"
#include "session/step2_panels.h"
#include "ui/messages.h"

namespace wattora {
namespace {

// Design head times this is the default pressure of curve point 1.
constexpr double kPointOnePressureRatio = 1.2;

// Always returns false so that a caller can write `return Fail(...)`. The message appears only
// when showMessages is set.
bool Fail(MainWindowState& state, bool showMessages, std::string_view key) {
  if (showMessages) {
    ShowMessage(state.ui, TextTable::MainWindow, MessageType::Information, key, {Button::OK});
  }
  return false;
}

// Unlike Fail, this always shows the message and returns nothing.
void Inform(MainWindowState& state, std::string_view key) {
  ShowMessage(state.ui, TextTable::MainWindow, MessageType::Information, key, {Button::OK});
}

// The step-2 fields that must be filled, and the unit labels the pipeline refreshes first.
struct PipelineComponents {
  // Looks up each required field by name once and keeps a pointer to it. driveCost is held by
  // reference so that StepTwoComplete can write its default into it.
  explicit PipelineComponents(MainWindowState& state)
      : unitLabels(state.form), driveCost(state.form.Field("A109")) {
    for (std::size_t i = 0; i < kPumpRequired.size(); ++i) {
      pumpRequired[i] = &state.form.Field(kPumpRequired[i]);
    }
    for (std::size_t i = 0; i < kFanRequired.size(); ++i) {
      fanRequired[i] = &state.form.Field(kFanRequired[i]);
    }
  }

  // The fan's design head, set-point head and removed pressure drop have defaults.
  static constexpr std::array<std::string_view, 8> kPumpRequired = {
      "A120", "A121", "A122", "A123", "A105", "A125", "A109", "A104"};
  // The fan list is the pump list without A120, A121 and A123. Both lists include A109, the drive
  // cost.
  static constexpr std::array<std::string_view, 5> kFanRequired = {"A122", "A105", "A125", "A109",
                                                                   "A104"};

  UnitLabels unitLabels;
  TextField& driveCost;
  // These arrays are sized from the name lists, so slot i holds the field named kPumpRequired[i]
  // or kFanRequired[i].
  std::array<const TextField*, kPumpRequired.size()> pumpRequired{};
  std::array<const TextField*, kFanRequired.size()> fanRequired{};
};

// The object is kept in state.handlers and looked up by its type.
PipelineComponents& ComponentsOf(MainWindowState& state) {
  return state.handlers.Get<PipelineComponents>(state);
}

// Returns at the first empty field. An empty array gives true. Every pointer must be non-null,
// which the constructor ensures by filling each slot.
template <std::size_t N>
bool AllFilled(const std::array<const TextField*, N>& fields) {
  for (const TextField* field : fields) {
    if (field->Empty()) return false;
  }
  return true;
}

}  // namespace

bool StepTwoComplete(MainWindowState& state) {
  PipelineComponents& c = ComponentsOf(state);
  bool complete = true;
  // Any application other than Pump or Fan checks no fields, so complete stays true.
  if (state.record.Application == ApplicationKind::Pump) {
    complete = AllFilled(c.pumpRequired);
  } else if (state.record.Application == ApplicationKind::Fan) {
    complete = AllFilled(c.fanRequired);
  }
  // The "0" is written after the check, so an empty drive cost still makes this call return false;
  // later calls see "0".
  if (c.driveCost.Empty()) c.driveCost.SetText("0");
  return complete;
}

bool CheckSystemData(MainWindowState& state, bool showMessages) {
  const Form& form = state.form;
  auto value = [&](std::string_view field) { return ParseDisplayNumber(state.units, form.Text(field)); };
  auto filled = [&](std::string_view field) { return !form.Field(field).Empty(); };

  // Design head times 1.2, rounded to two decimals, must exceed the head itself rounded the same
  // way. For a head of 0.004, both sides round to 0.00, so IDS_01 is shown. A head of 0 or any
  // negative head also fails.
  if (filled("A120")) {
    const double head = value("A120");
    if (!(RoundThroughText(kPointOnePressureRatio * head, 2) > RoundThroughText(head, 2))) {
      return Fail(state, showMessages, "IDS_01");
    }
  }
  // A120 must not be below A123. This rule runs without a filled check on either field.
  if (value("A120") < value("A123")) return Fail(state, showMessages, "IDS_02");
  if (filled("A120") && filled("A121") && value("A121") > value("A120")) {
    return Fail(state, showMessages, "IDS_03");
  }
  // The next three rules require, where both fields are filled, that A122 ≤ A105, A122 ≤ A125 and
  // A105 ≤ A125.
  if (filled("A122") && filled("A105") && value("A122") > value("A105")) {
    return Fail(state, showMessages, "IDS_04");
  }
  if (filled("A122") && filled("A125") && value("A122") > value("A125")) {
    return Fail(state, showMessages, "IDS_05");
  }
  if (filled("A125") && filled("A105") && value("A105") > value("A125")) {
    return Fail(state, showMessages, "IDS_06");
  }
  return true;
}

void Recalculate(MainWindowState& state) {
  ComponentsOf(state).unitLabels.Refresh(state.record, state.units);
  // CalcError is reset here, so callers read only errors raised by this run.
  state.CalcError = false;
  if (!StepTwoComplete(state)) return;
  // Curve defaults are applied only once the window exists; if applying them fails, nothing
  // further is computed.
  if (state.WindowCreated && state.curve.CurveDefaultsPending && !ApplyCurveDefaults(state)) return;
  BuildCurveModel(state);
  RefreshDutyCycle(state);
  DrawCurveCharts(state);
  // The drive charts are drawn only when power and energy computed. Cost totals and the second
  // curve draw run either way.
  if (ComputePowerAndEnergy(state)) DrawDriveCharts(state);
  ComputeCostTotals(state);
  DrawCurveCharts(state);
}

void GoBackToCurve(MainWindowState& state) {
  ShowStep2Panel(state.form, kAdvancedPanel);
  state.form.Pages("CalcPanel").SetActivePage(1);
}

void CalcPanelChange(MainWindowState& state) {
  Form& form = state.form;
  state.StepChangeBusy = true;
  // Field text is stored into the table first, so the checks and the model below see what the user
  // typed.
  StoreFieldsToTable(state);
  // Curve inputs are validated, with messages, only when the advanced panel is visible. The model
  // is rebuilt from them before the system check.
  if (AdvancedCurveShown(form)) {
    if (!ValidateCurveInputs(state, true)) {
      GoBackToCurve(state);
      return;
    }
    BuildCurveModel(state);
  }
  if (!CheckSystemData(state, true)) {
    GoBackToCurve(state);
    return;
  }
  Recalculate(state);
  // CalcError is set by the pipeline stages that Recalculate runs.
  if (state.CalcError) {
    GoBackToCurve(state);
    return;
  }
  ShowSavingsAndPaybackCharts(state);
  PageControl& pages = form.Pages("CalcPanel");
  // An incomplete step 2 while a page beyond 1 is active shows IDS_22 and returns to page 1.
  if (form.Visible(kSystemDataPanel) && !StepTwoComplete(state) && pages.ActivePage() >= 2) {
    Inform(state, "IDS_22");
    pages.SetActivePage(1);
    return;
  }
  if (form.Visible(kDutyCyclePanel)) {
    CopyMirrorsToHours(form);
    RefreshDutyCycle(state);
    // The duty cycle must total exactly 100. A total of 95 shows IDS_14 and returns to page 1.
    if (state.energy.Duty.DutyTotal != 100) {
      Inform(state, "IDS_14");
      pages.SetActivePage(1);
      return;
    }
  }
  // Switches to the step-6 view with the system data panel shown.
  form.SetVisible("GraphPanel", false);
  pages.SetVisible(true);
  form.SetVisible("Step6Panel", true);
  ShowStep2Panel(form, kSystemDataPanel);
  RebuildTextLists(state);
  state.StepChangeBusy = false;
}

}  // namespace wattora
