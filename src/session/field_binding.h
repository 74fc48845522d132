#pragma once
// The numeric input fields and their parameter-table entries: the binding, the copies between
// fields and table, the key filters and the clamp to the limits.

#include <string_view>

#include "analysis/number_notation.h"
#include "session/main_window_state.h"

namespace wattora {

enum class FieldGroup { All, NewAnalysis, Step2, Costs, Duty, Advanced };

enum class ExitRule { Duty, System, DriveCost, Cost, Curve, Hidden, None };

// The exit rule of a field by name; None for fields that are not numeric inputs.
ExitRule ExitRuleOf(std::string_view field);

void BindInputFields(MainWindowState& state);
void FillFieldsFromDefaults(MainWindowState& state, FieldGroup group);
void FillFieldsFromCurrent(MainWindowState& state, FieldGroup group);
void StoreFieldsToTable(MainWindowState& state);
// A101 to A103 into A101A to A103A.
void CopyHoursToMirrors(Form& form);
// A101A to A103A into A101 to A103.
void CopyMirrorsToHours(Form& form);

// Enables A144 or A149, whichever of LOCKA144 and LOCKA149 is selected.
void EnableSelectedCurveLock(Form& form);

// Whether the project name accepts the key.
bool FilterProjectNameKey(std::string_view key);

// Clamps the field's value to its parameter's limits with a beep and rewrites it with the
// parameter's decimals; sets Modified when the value differs from the current value. The
// curve fields read their value in single precision.
void ClampFieldToLimits(MainWindowState& state, std::string_view field, bool singlePrecision);

}  // namespace wattora
