#include "curve/design_point.h"

#include <algorithm>

#include "analysis/number_notation.h"
#include "curve/curve_arithmetic.h"

namespace wattora {

double FieldValue(const MainWindowState& state, std::string_view field) {
  return ParseDisplayNumber(state.units, state.form.Text(field));
}

double FieldInCalculation(const MainWindowState& state, std::string_view field, UnitKind kind) {
  return ToCalculation(state.units, kind, FieldValue(state, field));
}

double PowerConstant(const MainWindowState& state) {
  const CurveModel& model = state.curve.Model;
  return state.record.Application == ApplicationKind::Pump ? model.PumpPowerConstant
                                                           : model.FanPowerConstant;
}

double ShaftPowerInHP(const MainWindowState& state) {
  return ShaftPowerInHP(state.units, FieldValue(state, "A122"));
}

double ShaftPowerInHP(const UnitSettings& units, double shown) {
  return units.PowerUnit == 1 ? shown / kKilowattsPerHorsepower : shown;
}

double WithinFieldLimits(const MainWindowState& state, std::string_view field, double value) {
  return WithinFieldLimits(state, state.form.Field(field), value);
}

double WithinFieldLimits(const MainWindowState& state, const TextField& field, double value) {
  const ParameterEntry* entry = state.table.At(field.Binding());
  if (entry == nullptr) return value;
  return std::clamp<double>(value, entry->minValue, entry->maxValue);
}

void ShowDesignFlow(MainWindowState& state, double designFlow) {
  const UnitKind flow = FlowKind(state.record.Application);
  const double shown = WithinFieldLimits(state, "A149", FromCalculation(state.units, flow, designFlow));
  state.form.SetText("A149", RoundedDisplayText(state.units, shown, 2));
}

}  // namespace wattora
