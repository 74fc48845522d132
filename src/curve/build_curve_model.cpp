#include "curve/build_curve_model.h"

#include <array>
#include <string>

#include "analysis/display_memo.h"
#include "analysis/number_notation.h"
#include "session/check_note.h"
#include "curve/curve_arithmetic.h"
#include "curve/curve_fit.h"
#include "curve/design_point.h"
#include "ui/messages.h"

namespace wattora {
namespace {

// The design flow guard of a fan analysis: a design flow of exactly 0 becomes this.
constexpr double kSmallestFanDesignFlow = 0.0001;

struct Units {
  UnitKind pressure;
  UnitKind flow;
};

// The fields and labels construction reads and writes on every run.
struct CurveInputs {
  explicit CurveInputs(MainWindowState& state)
      : designHead(state.form.Field("A120")),
        setPointHead(state.form.Field("A121")),
        removedPressureDrop(state.form.Field("A123")),
        shaftPower(state.form.Field("A122")),
        designEfficiency(state.form.Field("A144")),
        peakEfficiency(state.form.Field("A145")),
        addEfficiency(state.form.Field("A146")),
        designFlow(state.form.Field("A149")),
        peakEfficiencyFlow(state.form.Field("A150")),
        addEfficiencyFlow(state.form.Field("A151")),
        point1Flow(state.form.Field("A152")),
        point2Flow(state.form.Field("A154")),
        point1Pressure(state.form.Field("A155")),
        point2Pressure(state.form.Field("A157")),
        startFlowField(state.form.Field("A158")),
        endFlowField(state.form.Field("A159")),
        startFlow(startFlowField),
        endFlow(endFlowField),
        designEfficiencyField(state.form.Field("A144")),
        controlEfficiencyField(state.form.Field("A147")),
        fanEfficiencyField(state.form.Field("A148")),
        designFlowField(state.form.Field("A149")),
        designPointFlowField(state.form.Field("A153")),
        designPointPressureField(state.form.Field("A156")),
        designEfficiencyText(designEfficiencyField),
        controlEfficiencyText(controlEfficiencyField),
        fanEfficiencyText(fanEfficiencyField),
        designFlowText(designFlowField),
        designPointFlowText(designPointFlowField),
        designPointPressureText(designPointPressureField),
        lockEfficiency(state.form.ChoiceNamed("LOCKA144")),
        horizontal(state.form.ChoiceNamed("HORIZ")) {
    for (std::size_t i = 0; i < kPointLabels.size(); ++i) {
      points[i] = ShownNumber(state.form.LabelNamed(kPointLabels[i]));
    }
  }

  // The normalized points' labels, in the order h1, h2, h3, q1, q2, q3.
  static constexpr std::array<std::string_view, 6> kPointLabels = {"H1", "H2", "H3",
                                                                   "Q1", "Q2", "Q3"};

  DisplaySettingsStamp stamp;
  std::string text;
  FieldNumber designHead;
  FieldNumber setPointHead;
  FieldNumber removedPressureDrop;
  FieldNumber shaftPower;
  FieldNumber designEfficiency;
  FieldNumber peakEfficiency;
  FieldNumber addEfficiency;
  FieldNumber designFlow;
  FieldNumber peakEfficiencyFlow;
  FieldNumber addEfficiencyFlow;
  FieldNumber point1Flow;
  FieldNumber point2Flow;
  FieldNumber point1Pressure;
  FieldNumber point2Pressure;
  TextField& startFlowField;
  TextField& endFlowField;
  FieldNumber startFlow;
  FieldNumber endFlow;
  TextField& designEfficiencyField;
  TextField& controlEfficiencyField;
  TextField& fanEfficiencyField;
  TextField& designFlowField;
  TextField& designPointFlowField;
  TextField& designPointPressureField;
  ShownNumber designEfficiencyText;
  ShownNumber controlEfficiencyText;
  ShownNumber fanEfficiencyText;
  ShownNumber designFlowText;
  ShownNumber designPointFlowText;
  ShownNumber designPointPressureText;
  std::array<ShownNumber, kPointLabels.size()> points;
  const Choice& lockEfficiency;
  const Choice& horizontal;
};

// A run's view of the inputs: values in display units or taken to calculation units, and
// texts shown with the parameter's limits.
class Construction {
 public:
  explicit Construction(MainWindowState& state)
      : state_(state), in_(state.handlers.Get<CurveInputs>(state)) {
    in_.stamp.Update(state.units);
  }

  MainWindowState& state() { return state_; }
  CurveInputs& in() { return in_; }

  double Value(FieldNumber& field) { return field.Value(state_.units, in_.stamp); }
  double InCalculation(FieldNumber& field, UnitKind kind) {
    return ToCalculation(state_.units, kind, Value(field));
  }
  // The value, limited to the field's range, written with `decimals` decimals.
  void ShowLimited(ShownNumber& shown, const TextField& field, double value, int decimals) {
    shown.Show(WithinFieldLimits(state_, field, value), decimals, in_.stamp, state_.units,
               in_.text);
  }
  // As ShowDesignFlow writes it: in the flow unit, limited, rounded to 2 decimals.
  void ShowDesignFlow(double designFlow) {
    const UnitKind flow = FlowKind(state_.record.Application);
    const double shown = WithinFieldLimits(state_, in_.designFlowField,
                                           FromCalculation(state_.units, flow, designFlow));
    in_.designFlowText.Show(shown, 2, in_.stamp, in_.text, [&](std::string& out) {
      AppendDisplayNumber(out, state_.units, RoundThroughText(shown, 2), 2);
    });
  }
  // A fraction in whole percent with a "%".
  void ShowPercent(ShownNumber& shown, double fraction) {
    const double percent = fraction * 100;
    shown.Show(percent, 0, in_.stamp, in_.text, [&](std::string& out) {
      AppendDisplayNumber(out, state_.units, percent, 0);
      out += '%';
    });
  }

 private:
  MainWindowState& state_;
  CurveInputs& in_;
};

// Procedure E: the efficiency inputs.
void ReadEfficiencyInputs(Construction& c) {
  CurveModel& model = c.state().curve.Model;
  CurveInputs& in = c.in();
  const double e = c.Value(in.designEfficiency) / 100;
  model.DesignEfficiency = e;
  c.ShowLimited(in.controlEfficiencyText, in.controlEfficiencyField, e * 100, 1);
  // 0.9 e, computed as the original did; a zero efficiency shows 0.
  const double control = e == 0 ? 0 : e * (1 - (1 - 0.8 * e / e) / 2);
  c.ShowLimited(in.fanEfficiencyText, in.fanEfficiencyField, control * 100, 1);
  model.PeakEfficiency = c.Value(in.peakEfficiency) / 100;
  model.AddEfficiency = c.Value(in.addEfficiency) / 100;
}

// Step 6: the design flow from the design efficiency, rounded to 2 decimals, shown in A149.
void DesignFlowFromEfficiency(Construction& c, double k) {
  CurveModel& model = c.state().curve.Model;
  model.DesignFlow = RoundThroughText(
      CheckedDivide(k * model.DesignEfficiency * model.ShaftPowerHP, model.DesignHead), 2);
  c.ShowDesignFlow(model.DesignFlow);
}

// Step 7: the design efficiency from the design flow, limited to 100 % and to the peak.
void EfficiencyFromDesignFlow(Construction& c, double k, const Units& units) {
  MainWindowState& state = c.state();
  CurveInputs& in = c.in();
  CurveModel& model = state.curve.Model;
  const bool pump = state.record.Application == ApplicationKind::Pump;
  const double q = c.InCalculation(in.designFlow, units.flow);
  model.DesignEfficiency =
      CheckedDivide(q, CheckedDivide(k * model.ShaftPowerHP, model.DesignHead));
  model.DesignFlow = q;
  if (model.DesignEfficiency > 1) model.DesignEfficiency = 1;
  model.PeakEfficiency = c.Value(in.peakEfficiency) / 100;
  model.DesignEfficiency = RoundThroughText(model.DesignEfficiency * 100, 1) / 100;
  if (model.DesignEfficiency > model.PeakEfficiency) {
    model.DesignEfficiency = model.PeakEfficiency;
    ShowCheckNote(state.form, Message(TextTable::MainWindow, pump ? "IDS_28" : "IDS_26"));
    DesignFlowFromEfficiency(c, k);
  } else {
    HideCheckNote(state.form);
  }
  c.ShowLimited(in.designEfficiencyText, in.designEfficiencyField, model.DesignEfficiency * 100, 1);
  ReadEfficiencyInputs(c);
}

// Steps 1 to 11 for the active analysis type.
void BuildFromInputs(Construction& c) {
  MainWindowState& state = c.state();
  CurveInputs& in = c.in();
  CurveModel& model = state.curve.Model;
  const ApplicationKind kind = state.record.Application;
  const bool pump = kind == ApplicationKind::Pump;
  const Units units{PressureKind(kind), FlowKind(kind)};
  const double k = PowerConstant(state);

  model.DesignHead = c.InCalculation(in.designHead, units.pressure);
  model.SetPointHead = c.InCalculation(in.setPointHead, units.pressure);
  model.RemovedPressureDrop = c.InCalculation(in.removedPressureDrop, units.pressure);

  model.CurveStartFlow = c.InCalculation(in.startFlow, units.flow);
  model.CurveEndFlow = c.InCalculation(in.endFlow, units.flow);

  if (model.CurveEndFlow < model.CurveStartFlow) {
    ShowMessage(state.ui, TextTable::MainWindow, MessageType::Information,
                pump ? "IDS_27" : "IDS_25", {Button::OK});
    if (pump) {
      in.startFlowField.SetText(in.endFlowField.Text());
    } else {
      in.startFlowField.SetText("0");
    }
    model.CurveStartFlow = model.CurveEndFlow;
  }

  model.ShaftPowerHP = ShaftPowerInHP(state.units, c.Value(in.shaftPower));

  if (in.lockEfficiency.Checked()) {
    ReadEfficiencyInputs(c);
    DesignFlowFromEfficiency(c, k);
  } else {
    EfficiencyFromDesignFlow(c, k, units);
  }

  if (!pump && model.DesignFlow == 0) model.DesignFlow = kSmallestFanDesignFlow;

  model.CurveStart = CheckedDivide(model.CurveStartFlow, model.DesignFlow);
  model.PeakEfficiencyFlow = c.InCalculation(in.peakEfficiencyFlow, units.flow);
  model.AddEfficiencyFlow = c.InCalculation(in.addEfficiencyFlow, units.flow);

  model.DesignPointPressure = model.DesignHead;
  model.Point1Flow = c.InCalculation(in.point1Flow, units.flow);
  c.ShowLimited(in.designPointFlowText, in.designPointFlowField,
                FromCalculation(state.units, units.flow, model.DesignFlow), 2);
  model.Point2Flow = c.InCalculation(in.point2Flow, units.flow);
  model.Point1Pressure = c.InCalculation(in.point1Pressure, units.pressure);
  c.ShowLimited(in.designPointPressureText, in.designPointPressureField,
                FromCalculation(state.units, units.pressure, model.DesignPointPressure), 2);
  model.Point2Pressure = c.InCalculation(in.point2Pressure, units.pressure);

  NormalizedCurvePoints p;
  p.h1 = CheckedDivide(model.Point1Pressure, model.DesignHead);
  p.h2 = CheckedDivide(model.DesignPointPressure, model.DesignHead);
  p.h3 = CheckedDivide(model.Point2Pressure, model.DesignHead);
  p.q1 = CheckedDivide(model.Point1Flow, model.DesignFlow);
  p.q2 = CheckedDivide(model.DesignFlow, model.DesignFlow);
  p.q3 = CheckedDivide(model.Point2Flow, model.DesignFlow);
  state.curve.FitPoints = p;
  const double shownPoints[] = {p.h1, p.h2, p.h3, p.q1, p.q2, p.q3};
  for (std::size_t i = 0; i < in.points.size(); ++i) c.ShowPercent(in.points[i], shownPoints[i]);
}

}  // namespace

void BuildCurveModel(MainWindowState& state) {
  try {
    const ApplicationKind kind = state.record.Application;
    if (kind == ApplicationKind::Fan || kind == ApplicationKind::Pump) {
      Construction construction(state);
      BuildFromInputs(construction);
    }
    FitCurve(state.curve, state.handlers.Get<CurveInputs>(state).horizontal.Checked());
  } catch (const ArithmeticFault&) {
    state.CalcError = true;
  }
}

}  // namespace wattora
