/*
 * Simulates typing one key at a time through each field's key filter and length limit, and sends a
 * numeric field's exit rule to its follow-up. Each restore command asks for confirmation first,
 * refills one field group from its defaults, then runs that group's follow-up.
 */
#include "app/input_fields.h"

#include <string>

#include "app/advanced_mode.h"
#include "app/analysis_steps.h"
#include "app/field_follow_ups.h"
#include "ui/messages.h"
#include "analysis/utf8.h"

namespace wattora {
namespace {

bool IsProjectName(std::string_view field) { return field == "QNUM" || field == "QNUM1"; }

bool Confirmed(MainWindowState& state, std::string_view key) {
  return ShowMessage(state.ui, TextTable::MainWindow, MessageType::Confirmation, key,
                     {Button::Yes, Button::Cancel}) == Button::Yes;
}

}  // namespace

// Numeric fields are those with any exit rule other than None and use the numeric filter under the
// current units. QNUM and QNUM1 use the project-name filter, and every other field accepts each
// key. Read-only and hidden fields ignore typing.
void TypeIntoField(MainWindowState& state, std::string_view name, std::string_view text, bool replace) {
  TextField& field = state.form.Field(name);
  const bool numeric = ExitRuleOf(name) != ExitRule::None;
  if (field.ReadOnly() || !field.Visible()) return;
  std::string value = replace ? std::string() : field.Text();
  for (std::string_view key : Utf8Characters(text)) {
    // Set for each key typed into QNUM1, before the filter, so even a rejected key marks the
    // analysis modified.
    if (name == "QNUM1") state.record.Modified = true;
    const bool accepted = numeric ? FilterNumericKey(state.units, key)
                                  : (!IsProjectName(name) || FilterProjectNameKey(key));
    if (!accepted) continue;
    // Backspace drops the last UTF-8 character, not the last byte: "né" becomes "n". On an empty
    // value it does nothing, and it still works when the field is full.
    if (key == "\b") {
      const auto characters = Utf8Characters(value);
      if (!characters.empty()) value.resize(value.size() - characters.back().size());
      continue;
    }
    // The limit counts characters; a MaxLength of zero or less means no limit. With MaxLength 3
    // and "abc", further keys are dropped.
    if (field.MaxLength() > 0 && Utf8Length(value) >= static_cast<std::size_t>(field.MaxLength())) {
      continue;
    }
    value += key;
  }
  field.SetText(value);
  // The copy in QNUM and the window title follow the step's project name.
  if (name == "QNUM1") {
    state.form.SetText("QNUM", value);
    state.form.SetWindowTitle(StepsWindowTitle(state));
  }
}

void CheckFieldOnExit(MainWindowState& state, std::string_view name) {
  const ExitRule rule = ExitRuleOf(name);
  // None and Hidden have no exit work, and Curve fields go to the advanced mode without clamping.
  if (rule == ExitRule::None || rule == ExitRule::Hidden) return;
  if (rule == ExitRule::Curve) {
    AfterCurveFieldExit(state, name);
    return;
  }
  // An empty System or DriveCost field stays empty and starts no recalculation; empty Duty and
  // Cost fields are still clamped.
  if (state.form.Field(name).Empty() && (rule == ExitRule::System || rule == ExitRule::DriveCost)) {
    return;
  }
  ClampFieldToLimits(state, name, false);

  switch (rule) {
    case ExitRule::Duty: AfterDutyFieldExit(state); break;
    case ExitRule::System: AfterSystemFieldExit(state, name); break;
    case ExitRule::DriveCost: AfterDriveCostExit(state); break;
    case ExitRule::Cost: AfterCostFieldExit(state); break;
    default: break;
  }
}

bool RestoreStep2Defaults(MainWindowState& state) {
  if (!Confirmed(state, "IDS_23")) return false;
  FillFieldsFromDefaults(state, FieldGroup::Step2);
  AfterStep2Restore(state);
  return true;
}

bool RestoreStep4Defaults(MainWindowState& state) {
  if (!Confirmed(state, "IDS_29")) return false;
  // Cost names are cleared before the cost fields are refilled.
  state.record.ClearCostNames();
  FillFieldsFromDefaults(state, FieldGroup::Costs);
  AfterStep4Restore(state);
  return true;
}

bool RestoreDutyCycleDefaults(MainWindowState& state) {
  if (!Confirmed(state, "IDS_32")) return false;
  FillFieldsFromDefaults(state, FieldGroup::Duty);
  AfterDutyCycleRestore(state);
  return true;
}

bool RestoreAdvancedDefaults(MainWindowState& state) {
  if (!Confirmed(state, "IDS_33")) return false;
  // The curve form is set back before the fields, so that its check runs on the user's
  // own points.
  if (!state.form.Checked("HORIZ")) {
    state.form.SetChecked("HORIZ", true);
    HorizClick(state);
  }
  FillFieldsFromDefaults(state, FieldGroup::Advanced);
  AfterAdvancedRestore(state);
  return true;
}

}  // namespace wattora
