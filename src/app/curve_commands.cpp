/*
 * Main-window wrappers around the curve calculation. Each reads the curve inputs from the form
 * fields, calls the calculation of the same name, and shows the result through the presenter.
 * ApplyCurveDefaults orders the steps: fill defaults, validate, build the model, then place the
 * default points. That way the points come from fields the defaults have just written. FieldValue
 * and WithinFieldLimits convert between field texts and numbers in display units.
 */
#include "app/curve_commands.h"

#include <algorithm>

#include "analysis/number_notation.h"
#include "app/curve_presenter.h"
#include "curve/build_curve_model.h"
#include "curve/validate_curve_inputs.h"
#include "session/field_binding.h"

namespace wattora {
namespace {

// A field takes the value, limited to its range and rounded to 2 decimals.
void WriteRounded(MainWindowState& state, std::string_view field, double value) {
  // The value is clamped first and rounded second, so a rounded value always sits inside the
  // field's range.
  state.form.SetText(field, RoundedDisplayText(state.units, WithinFieldLimits(state, field, value), 2));
}

}  // namespace

void BuildCurveModel(MainWindowState& state) {
  const CurveInputs in = ReadCurveInputs(state);
  ShowCurveConstruction(state, BuildCurveModel(in, state.units, state.curve));
}

bool ValidateCurveInputs(MainWindowState& state, bool showMessages) {
  bool pointFlowsFilled = false;
  const CurveInputs in = ReadCurveInputs(state, &pointFlowsFilled);
  return ShowCurveValidation(
      state, ValidateCurveInputs(in, pointFlowsFilled, state.units, state.curve.Model), showMessages);
}

void PlaceDefaultPointsAroundDesignFlow(MainWindowState& state) {
  Form& form = state.form;
  const DefaultCurvePoints points =
      PointsAroundDesignFlow(FieldValue(state, "A153"), FieldValue(state, "A149"));
  WriteRounded(state, "A154", points.point2Flow);
  WriteRounded(state, "A159", points.point2Flow);
  // A150 takes A149's text unchanged, so it is neither clamped nor rounded like the derived
  // values.
  form.SetText("A150", form.Text("A149"));
  WriteRounded(state, "A151", points.addEfficiencyFlow);
}

bool ApplyCurveDefaults(MainWindowState& state) {
  CurveState& curve = state.curve;
  // The pending flag is cleared before validation, so a failed validation does not leave the
  // defaults pending for the next recalculation.
  curve.LastPeakEffText.clear();
  curve.LastPeakFlowText.clear();
  curve.CurveDefaultsPending = false;

  // Selects LOCKA144 and hides the check note before the fields; A144 and A149 are then
  // enabled as the selected radio button says.
  FillFieldsFromDefaults(state, FieldGroup::Advanced);
  EnableSelectedCurveLock(state.form);

  // Validates without a message box. On failure it returns before the model is built and leaves
  // the default fields filled.
  if (!ValidateCurveInputs(state, false)) return false;
  BuildCurveModel(state);

  PlaceDefaultPointsAroundDesignFlow(state);
  WriteRounded(state, "A155", DefaultPoint1Pressure(FieldValue(state, "A120")));
  return true;
}

void TrackHeadAndPower(MainWindowState& state) {
  TrackHeadAndPower(state.curve, FieldValue(state, "A120"), FieldValue(state, "A122"));
}

void StoreHeadAndPower(MainWindowState& state) {
  StoreHeadAndPower(state.curve, FieldValue(state, "A120"), FieldValue(state, "A122"));
}

void LockClick(MainWindowState& state, std::string_view lock) {
  Form& form = state.form;
  // The values are compared as parsed numbers, not texts. The repair runs only for LOCKA149 when
  // A144 exceeds A145.
  if (lock == "LOCKA149" && FieldValue(state, "A144") > FieldValue(state, "A145")) {
    form.SetText("A144", form.Text("A145"));
    form.SetText("A149", form.Text("A150"));
    // Only the check note and the repairs matter here; the curve is not rebuilt.
    ValidateCurveInputs(state, false);
  }
  // Runs for either lock, whether or not the repair ran.
  EnableSelectedCurveLock(form);
}

double FieldValue(const MainWindowState& state, std::string_view field) {
  return ParseDisplayNumber(state.units, state.form.Text(field));
}

double WithinFieldLimits(const MainWindowState& state, std::string_view field, double value) {
  const ParameterEntry* entry = state.table.At(state.form.Field(field).Binding());
  // A field whose binding has no table entry keeps the value unclamped.
  if (entry == nullptr) return value;
  // For example, with a range of 0 to 100, 130 becomes 100 and -5 becomes 0.
  return std::clamp<double>(value, entry->minValue, entry->maxValue);
}

}  // namespace wattora
