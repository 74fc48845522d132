/*
 * Moves curve data between the advanced panel and the curve code. ReadCurveInputs turns field
 * texts, the lock and HORIZ choices and the parameter-table ranges into a CurveInputs.
 * ShowCurveConstruction writes a CurveConstruction back into the panel. Both work through one
 * CurveFields object held by state.handlers, and only ReadCurveInputs brings its
 * DisplaySettingsStamp up to date with state.units. ShowCurveValidation skips that object and
 * writes texts straight through the form by field name.
 */
#include "app/curve_presenter.h"

#include <array>
#include <string>
#include <string_view>

#include "analysis/display_memo.h"
#include "analysis/number_notation.h"
#include "app/curve_components.h"
#include "session/check_note.h"
#include "ui/messages.h"

namespace wattora {
namespace {

// The fields, labels and choices the curve reads and writes on every run, and the numbers
// last read and shown.
struct CurveFields {
  // Some fields are bound twice. A144, A149 and A156 each have a FieldNumber that reads input and
  // a ShownNumber that writes results. A147, A148 and A153 each have a TextField used for range
  // lookups and a ShownNumber. The point labels are looked up by the names in
  // kNormalizedPointLabels, so that array fixes both their order and the size of points.
  explicit CurveFields(MainWindowState& state)
      : form(state.form),
        designHead(form.Field("A120")),
        setPointHead(form.Field("A121")),
        shaftPower(form.Field("A122")),
        removedPressureDrop(form.Field("A123")),
        designEfficiency(form.Field("A144")),
        peakEfficiency(form.Field("A145")),
        addEfficiency(form.Field("A146")),
        designFlow(form.Field("A149")),
        peakEfficiencyFlow(form.Field("A150")),
        addEfficiencyFlow(form.Field("A151")),
        point1Flow(form.Field("A152")),
        point2Flow(form.Field("A154")),
        point1Pressure(form.Field("A155")),
        designPointPressure(form.Field("A156")),
        point2Pressure(form.Field("A157")),
        startFlow(form.Field("A158")),
        endFlow(form.Field("A159")),
        controlEfficiencyField(form.Field("A147")),
        fanEfficiencyField(form.Field("A148")),
        designPointFlowField(form.Field("A153")),
        designEfficiencyText(form.Field("A144")),
        controlEfficiencyText(form.Field("A147")),
        fanEfficiencyText(form.Field("A148")),
        designFlowText(form.Field("A149")),
        designPointFlowText(form.Field("A153")),
        designPointPressureText(form.Field("A156")),
        lockEfficiency(form.ChoiceNamed("LOCKA144")),
        lockDesignFlow(form.ChoiceNamed("LOCKA149")),
        horizontal(form.ChoiceNamed("HORIZ")) {
    for (std::size_t i = 0; i < kNormalizedPointLabels.size(); ++i) {
      points[i] = ShownNumber(form.LabelNamed(kNormalizedPointLabels[i]));
    }
  }

  // Kept so fields can still be looked up by name later, as ShowCurveConstruction does with A158
  // and A159.
  Form& form;
  // Passed to every Value and Show call on these fields, and updated from state.units at the start
  // of ReadCurveInputs.
  DisplaySettingsStamp stamp;
  // One scratch string shared by all Show calls made through this object.
  std::string text;
  FieldNumber designHead;
  FieldNumber setPointHead;
  FieldNumber shaftPower;
  FieldNumber removedPressureDrop;
  FieldNumber designEfficiency;
  FieldNumber peakEfficiency;
  FieldNumber addEfficiency;
  FieldNumber designFlow;
  FieldNumber peakEfficiencyFlow;
  FieldNumber addEfficiencyFlow;
  FieldNumber point1Flow;
  FieldNumber point2Flow;
  FieldNumber point1Pressure;
  FieldNumber designPointPressure;
  FieldNumber point2Pressure;
  FieldNumber startFlow;
  FieldNumber endFlow;
  // Plain TextField references for fields whose range is looked up but whose value is never read
  // here.
  const TextField& controlEfficiencyField;
  const TextField& fanEfficiencyField;
  const TextField& designPointFlowField;
  ShownNumber designEfficiencyText;
  ShownNumber controlEfficiencyText;
  ShownNumber fanEfficiencyText;
  ShownNumber designFlowText;
  ShownNumber designPointFlowText;
  ShownNumber designPointPressureText;
  // Index i belongs to the label kNormalizedPointLabels[i]: 0 to 2 are H1 to H3, and 3 to 5 are Q1
  // to Q3.
  std::array<ShownNumber, kNormalizedPointLabels.size()> points;
  const Choice& lockEfficiency;
  const Choice& lockDesignFlow;
  const Choice& horizontal;
};

// Looks up the entry under the field's binding in state.table. A field with no entry gives
// FieldRange{}, and a found entry sets the first member true with its min and max.
FieldRange RangeOf(const MainWindowState& state, const TextField& field) {
  const ParameterEntry* entry = state.table.At(field.Binding());
  if (entry == nullptr) return {};
  return {true, entry->minValue, entry->maxValue};
}

void ShowNumber(MainWindowState& state, CurveFields& f, ShownNumber& shown, const ShownValue& value,
                int decimals) {
  // A value whose shown flag is false leaves the target field's text as it was.
  if (value.shown) shown.Show(value.value, decimals, f.stamp, state.units, f.text);
}

// A149: the design flow rounded to 2 decimals.
void ShowDesignFlow(MainWindowState& state, CurveFields& f, const ShownValue& value) {
  if (!value.shown) return;
  const double shown = value.value;
  // The memo is keyed on the unrounded value with 2 decimals, but the text is built from
  // RoundThroughText, so the digits shown are those of the rounded number.
  f.designFlowText.Show(shown, 2, f.stamp, f.text, [&](std::string& out) {
    AppendDisplayNumber(out, state.units, RoundThroughText(shown, 2), 2);
  });
}

// A fraction in whole percent with a "%".
void ShowPercent(MainWindowState& state, CurveFields& f, ShownNumber& shown, double fraction) {
  // For example, a fraction of 0.25 gives a percent of 25, which is written with 0 decimals and
  // then '%', giving "25%".
  const double percent = fraction * 100;
  shown.Show(percent, 0, f.stamp, f.text, [&](std::string& out) {
    AppendDisplayNumber(out, state.units, percent, 0);
    out += '%';
  });
}

void Inform(MainWindowState& state, std::string_view key) {
  ShowMessage(state.ui, TextTable::MainWindow, MessageType::Information, key, {Button::OK});
}

}  // namespace

CurveInputs ReadCurveInputs(MainWindowState& state, bool* pointFlowsFilled) {
  CurveFields& f = state.handlers.Get<CurveFields>(state);
  // Updating first means a change of notation in state.units reaches every field read below.
  f.stamp.Update(state.units);
  const UnitSettings& units = state.units;
  auto value = [&](FieldNumber& field) { return field.Value(units, f.stamp); };
  // Ranges come from the parameter table entries, not from the field texts.
  auto range = [&](FieldNumber& field) { return RangeOf(state, field.Field()); };

  CurveInputs in;
  in.application = state.record.Application;
  in.lockEfficiency = f.lockEfficiency.Checked();
  in.lockDesignFlow = f.lockDesignFlow.Checked();
  in.horizontal = f.horizontal.Checked();
  in.designHead = value(f.designHead);
  in.setPointHead = value(f.setPointHead);
  in.shaftPower = value(f.shaftPower);
  in.removedPressureDrop = value(f.removedPressureDrop);
  in.designEfficiency = value(f.designEfficiency);
  in.peakEfficiency = value(f.peakEfficiency);
  in.addEfficiency = value(f.addEfficiency);
  in.designFlow = value(f.designFlow);
  in.peakEfficiencyFlow = value(f.peakEfficiencyFlow);
  in.addEfficiencyFlow = value(f.addEfficiencyFlow);
  in.point1Flow = value(f.point1Flow);
  in.point2Flow = value(f.point2Flow);
  in.point1Pressure = value(f.point1Pressure);
  in.designPointPressure = value(f.designPointPressure);
  in.point2Pressure = value(f.point2Pressure);
  in.startFlow = value(f.startFlow);
  in.endFlow = value(f.endFlow);
  in.designEfficiencyRange = range(f.designEfficiency);
  in.peakEfficiencyRange = range(f.peakEfficiency);
  in.addEfficiencyRange = range(f.addEfficiency);
  // These three fields have no FieldNumber, so RangeOf takes their TextField directly.
  in.controlEfficiencyRange = RangeOf(state, f.controlEfficiencyField);
  in.fanEfficiencyRange = RangeOf(state, f.fanEfficiencyField);
  in.designFlowRange = range(f.designFlow);
  in.designPointFlowRange = RangeOf(state, f.designPointFlowField);
  in.designPointPressureRange = range(f.designPointPressure);
  in.endFlowRange = range(f.endFlow);
  // Only the presence of text counts, not whether it parses: a field holding unreadable text still
  // counts as filled.
  if (pointFlowsFilled != nullptr) {
    *pointFlowsFilled = !f.point1Flow.Field().Empty() && !f.designFlow.Field().Empty() &&
                        !f.point2Flow.Field().Empty();
  }
  return in;
}

void ShowCurveConstruction(MainWindowState& state, const CurveConstruction& c) {
  CurveFields& f = state.handlers.Get<CurveFields>(state);
  // A non-empty message means the end flow lay before the start flow. A158 then gets either A159's
  // current text or "0", chosen by startFlowRepair, before any result is shown.
  if (!c.endBeforeStartMessage.empty()) {
    Inform(state, c.endBeforeStartMessage);
    TextField& start = f.form.Field("A158");
    if (c.startFlowRepair == StartFlowRepair::EndFlowText) {
      start.SetText(f.form.Text("A159"));
    } else {
      start.SetText("0");
    }
  }
  // With the efficiency locked, A144 is not rewritten and the check note is left as it is. The
  // design flow is written after the control and fan efficiencies instead of first.
  if (c.efficiencyLocked) {
    ShowNumber(state, f, f.controlEfficiencyText, c.controlEfficiency, 1);
    ShowNumber(state, f, f.fanEfficiencyText, c.fanEfficiency, 1);
    ShowDesignFlow(state, f, c.designFlow);
  } else {
    // Any NoteChange other than Shown or Hidden leaves the check note untouched.
    if (c.note == NoteChange::Shown) {
      ShowCheckNote(f.form, Message(TextTable::MainWindow, c.noteKey));
    } else if (c.note == NoteChange::Hidden) {
      HideCheckNote(f.form);
    }
    ShowDesignFlow(state, f, c.designFlow);
    ShowNumber(state, f, f.designEfficiencyText, c.designEfficiency, 1);
    ShowNumber(state, f, f.controlEfficiencyText, c.controlEfficiency, 1);
    ShowNumber(state, f, f.fanEfficiencyText, c.fanEfficiency, 1);
  }
  // The design point's flow and pressure and the points are written on both branches.
  ShowNumber(state, f, f.designPointFlowText, c.designPointFlow, 2);
  ShowNumber(state, f, f.designPointPressureText, c.designPointPressure, 2);
  if (c.pointsShown) {
    for (std::size_t i = 0; i < f.points.size(); ++i) ShowPercent(state, f, f.points[i], c.points[i]);
  }
  // This only sets CalcError; a construction that does not fail never clears it.
  if (c.failed) state.CalcError = true;
}

bool ShowCurveValidation(MainWindowState& state, const CurveValidation& v, bool showMessages) {
  Form& form = state.form;
  // The note is hidden on every call. It comes back below only for a failing rule that has
  // noteShown.
  HideCheckNote(form);
  // A153 gets A149's text as it is on entry, before the rounded design flow is written into A149
  // at the end.
  form.SetText("A153", form.Text("A149"));
  // A moved end point first shows IDS_10. Then A159 is set to endPointFlow with 2 decimals and the
  // start flow A158 to "0".
  if (v.endPointMoved) {
    Inform(state, "IDS_10");
    form.SetText("A159", FormatDisplayNumber(state.units, v.endPointFlow, 2));
    form.SetText("A158", "0");
  }
  if (!v.failedRule.empty()) {
    // showMessages gates only the message box; the check note still follows noteShown.
    if (showMessages) Inform(state, v.failedRule);
    if (v.noteShown) ShowCheckNote(form, Message(TextTable::MainWindow, v.failedRule));
  }
  // Only the first repairCount entries of repairs are applied, each with its own field name and
  // number of decimals.
  for (int i = 0; i < v.repairCount; ++i) {
    const FieldRepair& repair = v.repairs[static_cast<std::size_t>(i)];
    form.SetText(repair.field, FormatDisplayNumber(state.units, repair.value, repair.decimals));
  }
  if (v.designFlow.shown) form.SetText("A149", RoundedDisplayText(state.units, v.designFlow.value, 2));
  // The form writes above happen whether or not the rules passed.
  return v.passed;
}

}  // namespace wattora
