/*
 * Binds the numbered A1 input fields of the main window to their parameter-table entries and moves
 * values between fields and table. BindInputFields must run first: it records each field's table
 * position, gives each mirror field the binding of its source field and sets unit captions. Fill,
 * behind FillFieldsFromDefaults and FillFieldsFromCurrent, decides for each field and group
 * whether to fill, clear or keep it. StoreFieldsToTable parses every field back into its entry.
 * CopyHoursToMirrors and CopyMirrorsToHours keep the first fields and their mirror copies in step.
 */
#include "session/field_binding.h"

#include <string>

#include "analysis/number_notation.h"
#include "analysis/unit_labels.h"
#include "session/check_note.h"
#include "ui/fatal.h"

namespace wattora {
namespace {

enum class FillAction { Keep, Fill, Clear };

bool IsPumpHeadField(int number) { return number == 20 || number == 21 || number == 23; }

// Step 2's system data, filled or cleared by the new-analysis and step-2 groups.
FillAction SystemDataAction(int number, ApplicationKind kind) {
  // Fields 1 to 3 and 6 to 8 are filled, and 4, 5, 9, 22 and 25 are emptied. The pump fields 20,
  // 21 and 23 are emptied for a pump and filled otherwise; everything else, such as 24, is kept.
  if ((number >= 1 && number <= 3) || (number >= 6 && number <= 8)) return FillAction::Fill;
  if (number == 4 || number == 5 || number == 9 || number == 22 || number == 25) {
    return FillAction::Clear;
  }
  if (IsPumpHeadField(number)) {
    return kind == ApplicationKind::Pump ? FillAction::Clear : FillAction::Fill;
  }
  return FillAction::Keep;
}

FillAction ActionFor(FieldGroup group, int number, ApplicationKind kind) {
  switch (group) {
    case FieldGroup::All:
      return FillAction::Fill;
    case FieldGroup::NewAnalysis:
      // NewAnalysis also fills 10 to 19 and 26 and up, and treats the rest like Step2; for example
      // 22 is cleared and 24 is kept.
      if ((number >= 10 && number <= 19) || number >= 26) return FillAction::Fill;
      return SystemDataAction(number, kind);
    case FieldGroup::Step2:
      return SystemDataAction(number, kind);
    case FieldGroup::Costs:
      return number >= 26 && number <= 43 ? FillAction::Fill : FillAction::Keep;
    case FieldGroup::Duty:
      return number >= 10 && number <= 19 ? FillAction::Fill : FillAction::Keep;
    case FieldGroup::Advanced:
      return number >= 44 ? FillAction::Fill : FillAction::Keep;
  }
  return FillAction::Keep;
}

bool GroupTouchesHours(FieldGroup group) {
  return group == FieldGroup::All || group == FieldGroup::NewAnalysis || group == FieldGroup::Step2;
}

[[noreturn]] void UnboundField(MainWindowState& state) {
  FatalError(state.ui, "LIST TAG NUMBER = 0", MessageType::Warning, Button::Yes);
}

ParameterEntry& BoundEntry(MainWindowState& state, const TextField& field) {
  // Binding 0 marks an unbound field and is never looked up in the table.
  ParameterEntry* entry = field.Binding() == 0 ? nullptr : state.table.At(field.Binding());
  if (entry == nullptr) UnboundField(state);
  return *entry;
}

void Fill(MainWindowState& state, FieldGroup group, bool fromDefaults) {
  // The advanced group also ticks LOCKA144 and hides the check note before its fields are filled.
  if (group == FieldGroup::Advanced) {
    state.form.SetChecked("LOCKA144", true);
    HideCheckNote(state.form);
  }
  const ApplicationKind kind = state.record.Application;
  for (std::string_view name : NumericFieldNames()) {
    // The number is the text after the first two characters of the name; std::stoi throws if that
    // text is not numeric.
    const int number = std::stoi(std::string(name.substr(2)));
    const FillAction action = ActionFor(group, number, kind);
    // Only filled fields are looked up, so a kept or cleared field needs no binding.
    if (action == FillAction::Keep) continue;
    TextField& field = state.form.Field(name);
    if (action == FillAction::Clear) {
      field.SetText("");
      continue;
    }
    const ParameterEntry& entry = BoundEntry(state, field);
    const float value = fromDefaults ? entry.defaultValue : entry.currentValue;
    field.SetText(FormatDisplayNumber(state.units, value, entry.Decimals()));
  }
  // The mirrors are refreshed only for the groups that may change fields 1 to 9.
  if (GroupTouchesHours(group)) CopyHoursToMirrors(state.form);
}

}  // namespace

// The named A1xxA fields are matched before the four-character form. Example: "A127" gives 27,
// which is Cost; "A160" is None because its tens digit is above 5, and "A124" is None because 24
// falls in no range.
ExitRule ExitRuleOf(std::string_view field) {
  if (field == "A101A" || field == "A103A") return ExitRule::Duty;
  if (field == "A102A") return ExitRule::System;
  if (field.size() != 4 || field.substr(0, 2) != "A1") return ExitRule::None;
  const char tens = field[2];
  const char ones = field[3];
  if (tens < '0' || tens > '5' || ones < '0' || ones > '9') return ExitRule::None;
  const int number = (tens - '0') * 10 + (ones - '0');
  if (number == 1 || number == 3 || (number >= 10 && number <= 19)) return ExitRule::Duty;
  if (number == 9) return ExitRule::DriveCost;
  if ((number >= 2 && number <= 8) || number == 20 || number == 21 || number == 22 ||
      number == 23 || number == 25) {
    return ExitRule::System;
  }
  if (number >= 26 && number <= 43) return ExitRule::Cost;
  // 47 and 48 are tested before the 44 to 59 range, so they get Hidden rather than Curve.
  if (number == 47 || number == 48) return ExitRule::Hidden;
  if (number >= 44 && number <= 59) return ExitRule::Curve;
  return ExitRule::None;
}

void BindInputFields(MainWindowState& state) {
  for (int position = 1; position <= state.table.ParameterCount(); ++position) {
    const ParameterEntry& entry = *state.table.At(position);
    // Binds only group A1 entries and skips number 24; a number above 99 or a name without a field
    // is fatal.
    if (entry.groupLetter != 'A' || entry.groupDigit != '1' || entry.number == 24) continue;
    const std::string name = NumericFieldName(entry.number);
    if (entry.number > 99 || !state.form.HasField(name)) {
      FatalError(state.ui, "TAG NUMBER A1 NOT FOUND!");
    }
    state.form.Field(name).SetBinding(entry.position);
  }
  // Mirror i takes the binding of field i + 1, so both edit the same entry; this needs the first
  // loop to have run.
  for (std::size_t i = 0; i < kMirrorFields.size(); ++i) {
    state.form.Field(kMirrorFields[i]).SetBinding(state.form.Field(NumericFieldName(int(i) + 1)).Binding());
  }
  // A second pass over all A1 entries, 24 included, that rejects number 0 and numbers above 59 and
  // sets the unit captions of 20, 21, 23 and 49 to 59.
  for (int position = 1; position <= state.table.ParameterCount(); ++position) {
    const ParameterEntry& entry = *state.table.At(position);
    if (entry.groupLetter != 'A' || entry.groupDigit != '1') continue;
    if (entry.number == 0 || entry.number > 59) FatalError(state.ui, "TAG NUMBER EXT A1 NOT FOUND!");
    const bool showsUnitText = entry.number == 20 || entry.number == 21 || entry.number == 23 ||
                               (entry.number >= 49 && entry.number <= 59);
    if (showsUnitText) {
      state.form.SetCaption(UnitLabelName(NumericFieldName(entry.number)), entry.unitText);
    }
  }
}

void FillFieldsFromDefaults(MainWindowState& state, FieldGroup group) { Fill(state, group, true); }

void FillFieldsFromCurrent(MainWindowState& state, FieldGroup group) { Fill(state, group, false); }

void StoreFieldsToTable(MainWindowState& state) {
  // While the duty-cycle page is shown its copies of the operating time are the ones the
  // user edits: they go into the table, not over the user's edits.
  const bool dutyPageShown = state.form.Visible("DutyCyclePanel");
  if (dutyPageShown) CopyMirrorsToHours(state.form);
  for (std::string_view name : NumericFieldNames()) {
    const TextField& field = state.form.Field(name);
    ParameterEntry& entry = BoundEntry(state, field);
    // Every numeric field must be bound; the parsed double is narrowed to float for the table.
    entry.currentValue = static_cast<float>(ParseDisplayNumber(state.units, field.Text()));
  }
  // Otherwise the mirrors are refreshed from the main fields once the table holds their values.
  if (!dutyPageShown) CopyHoursToMirrors(state.form);
}

void EnableSelectedCurveLock(Form& form) {
  form.Field("A144").SetEnabled(form.Checked("LOCKA144"));
  form.Field("A149").SetEnabled(form.Checked("LOCKA149"));
}

void CopyHoursToMirrors(Form& form) {
  for (std::size_t i = 0; i < kMirrorFields.size(); ++i) {
    form.SetText(kMirrorFields[i], form.Text(NumericFieldName(int(i) + 1)));
  }
}

void CopyMirrorsToHours(Form& form) {
  for (std::size_t i = 0; i < kMirrorFields.size(); ++i) {
    form.SetText(NumericFieldName(int(i) + 1), form.Text(kMirrorFields[i]));
  }
}

bool FilterProjectNameKey(std::string_view key) {
  return key.size() != 1 || std::string_view("\"*/:<>?\\|").find(key[0]) == std::string_view::npos;
}

void ClampFieldToLimits(MainWindowState& state, std::string_view name, bool singlePrecision) {
  TextField& field = state.form.Field(name);
  const ParameterEntry& entry = BoundEntry(state, field);
  const int decimals = entry.Decimals();
  const double value = ParseDisplayNumber(state.units, field.Text());
  const float stored = static_cast<float>(value);
  // The comparison is done in float. Modified is set even when the value is then clamped, and the
  // table entry itself is not written here.
  if (stored != entry.currentValue) state.record.Modified = true;
  if (stored > entry.maxValue) {
    state.ui.Beep();
    field.SetText(FormatDisplayNumber(state.units, entry.maxValue, decimals));
  } else if (stored < entry.minValue) {
    state.ui.Beep();
    field.SetText(FormatDisplayNumber(state.units, entry.minValue, decimals));
  } else {
    // With singlePrecision the text shows the float that will be stored rather than the parsed
    // double.
    field.SetText(FormatDisplayNumber(state.units, singlePrecision ? stored : value, decimals));
  }
}

}  // namespace wattora
