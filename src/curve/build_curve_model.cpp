/*
 * Builds the fan or pump curve model from the typed inputs, then fits the curve. BuildCurveModel
 * packs the inputs, units, curve state and output record into a Construction, which converts
 * display values to calculation units. BuildFromInputs converts heads, pressures and flows and
 * repairs an end flow below the start flow. It then derives either the design flow from a given
 * efficiency or the efficiency from a given flow. Finally it normalizes the three curve points by
 * the design point into curve.FitPoints. Each value shown is recorded in CurveConstruction after
 * range clamping. A CheckedDivide fault abandons the rest, including the fit, and sets out.failed.
 */
#include "curve/build_curve_model.h"

#include "analysis/number_notation.h"
#include "curve/curve_arithmetic.h"
#include "curve/curve_fit.h"
#include "curve/design_point.h"

namespace wattora {
namespace {

// The design flow guard of a fan analysis: a design flow of exactly 0 becomes this.
constexpr double kSmallestFanDesignFlow = 0.0001;

// One construction: the inputs, the units, the model it writes and what it shows.
struct Construction {
  // These are references into the caller's objects, so a Construction must not outlive the
  // BuildCurveModel call that creates it.
  const CurveInputs& in;
  const UnitSettings& units;
  CurveState& curve;
  CurveConstruction& out;
  bool pump;
  UnitKind pressureKind;
  UnitKind flowKind;
  // Comes from PowerConstant: PumpPowerConstant for a pump, FanPowerConstant otherwise.
  double k;  // the power constant

  CurveModel& model() { return curve.Model; }
  double Pressure(double shown) const { return ToCalculation(units, pressureKind, shown); }
  double Flow(double shown) const { return ToCalculation(units, flowKind, shown); }
};

// Procedure E: the efficiency inputs, the design efficiency as A144 shows it (%).
void ReadEfficiencyInputs(Construction& c, double designEfficiencyPercent) {
  CurveModel& model = c.model();
  // The percent becomes a fraction, for example 85 becomes 0.85.
  const double e = designEfficiencyPercent / 100;
  model.DesignEfficiency = e;
  // The control efficiency field shows the design efficiency itself as a percent, clamped to its
  // range.
  c.out.controlEfficiency.Set(c.in.controlEfficiencyRange.Apply(e * 100));
  // 0.9 e, computed as the original did; a zero efficiency shows 0.
  const double control = e == 0 ? 0 : e * (1 - (1 - 0.8 * e / e) / 2);
  // Example: e = 0.8 gives control = 0.72, which is shown as 72 before clamping.
  c.out.fanEfficiency.Set(c.in.fanEfficiencyRange.Apply(control * 100));
  model.PeakEfficiency = c.in.peakEfficiency / 100;
  model.AddEfficiency = c.in.addEfficiency / 100;
}

// Step 6: the design flow from the design efficiency, rounded to 2 decimals, shown in A149.
void DesignFlowFromEfficiency(Construction& c) {
  CurveModel& model = c.model();
  // DesignFlow = k * e * P / H. For example, a fan with k = 6362, e = 0.7, P = 1 HP and H = 4
  // gives 1113.35. A zero head throws.
  model.DesignFlow = RoundThroughText(
      CheckedDivide(c.k * model.DesignEfficiency * model.ShaftPowerHP, model.DesignHead), 2);
  c.out.designFlow.Set(
      c.in.designFlowRange.Apply(FromCalculation(c.units, c.flowKind, model.DesignFlow)));
}

// Step 7: the design efficiency from the design flow, limited to 100 % and to the peak.
void EfficiencyFromDesignFlow(Construction& c) {
  CurveModel& model = c.model();
  const double q = c.Flow(c.in.designFlow);
  // The inverse of step 6: e = q / (k * P / H). A zero head throws in the inner division, and a
  // zero shaft power throws in the outer one.
  model.DesignEfficiency = CheckedDivide(q, CheckedDivide(c.k * model.ShaftPowerHP, model.DesignHead));
  model.DesignFlow = q;
  if (model.DesignEfficiency > 1) model.DesignEfficiency = 1;
  model.PeakEfficiency = c.in.peakEfficiency / 100;
  // Rounds to one decimal of a percent, for example 0.72349 becomes 72.3 % and then 0.723.
  model.DesignEfficiency = RoundThroughText(model.DesignEfficiency * 100, 1) / 100;
  // When the efficiency is taken down to the peak, the design flow is recomputed from it by step
  // 6, and the note uses the pump or fan key.
  if (model.DesignEfficiency > model.PeakEfficiency) {
    model.DesignEfficiency = model.PeakEfficiency;
    c.out.note = NoteChange::Shown;
    c.out.noteKey = c.pump ? "IDS_28" : "IDS_26";
    DesignFlowFromEfficiency(c);
  } else {
    c.out.note = NoteChange::Hidden;
  }
  const double shown = c.in.designEfficiencyRange.Apply(model.DesignEfficiency * 100);
  c.out.designEfficiency.Set(shown);
  // The efficiency inputs read A144 again, as it now shows.
  ReadEfficiencyInputs(c, ShownValueReadBack(shown, 1));
}

// Steps 1 to 11 for the active analysis type.
void BuildFromInputs(Construction& c) {
  const CurveInputs& in = c.in;
  CurveModel& model = c.model();

  model.DesignHead = c.Pressure(in.designHead);
  model.SetPointHead = c.Pressure(in.setPointHead);
  model.RemovedPressureDrop = c.Pressure(in.removedPressureDrop);

  model.CurveStartFlow = c.Flow(in.startFlow);
  model.CurveEndFlow = c.Flow(in.endFlow);

  // The model's start flow takes the end flow; the field repair differs by kind and is recorded
  // for the caller to show.
  if (model.CurveEndFlow < model.CurveStartFlow) {
    c.out.endBeforeStartMessage = c.pump ? "IDS_27" : "IDS_25";
    c.out.startFlowRepair = c.pump ? StartFlowRepair::EndFlowText : StartFlowRepair::Zero;
    model.CurveStartFlow = model.CurveEndFlow;
  }

  model.ShaftPowerHP = ShaftPowerInHP(c.units, in.shaftPower);

  // lockEfficiency chooses the direction: a given efficiency yields the design flow, otherwise a
  // given flow yields the efficiency.
  if (in.lockEfficiency) {
    ReadEfficiencyInputs(c, in.designEfficiency);
    DesignFlowFromEfficiency(c);
  } else {
    EfficiencyFromDesignFlow(c);
  }

  // Only fans are guarded; a pump with a design flow of 0 reaches CheckedDivide with 0 on the next
  // line, and the construction fails.
  if (!c.pump && model.DesignFlow == 0) model.DesignFlow = kSmallestFanDesignFlow;

  model.CurveStart = CheckedDivide(model.CurveStartFlow, model.DesignFlow);
  model.PeakEfficiencyFlow = c.Flow(in.peakEfficiencyFlow);
  model.AddEfficiencyFlow = c.Flow(in.addEfficiencyFlow);

  model.DesignPointPressure = model.DesignHead;
  model.Point1Flow = c.Flow(in.point1Flow);
  c.out.designPointFlow.Set(
      in.designPointFlowRange.Apply(FromCalculation(c.units, c.flowKind, model.DesignFlow)));
  model.Point2Flow = c.Flow(in.point2Flow);
  model.Point1Pressure = c.Pressure(in.point1Pressure);
  c.out.designPointPressure.Set(in.designPointPressureRange.Apply(
      FromCalculation(c.units, c.pressureKind, model.DesignPointPressure)));
  model.Point2Pressure = c.Pressure(in.point2Pressure);

  NormalizedCurvePoints p;
  // h2 and q2 divide a value by itself, so they are 1 whenever the divisions succeed.
  p.h1 = CheckedDivide(model.Point1Pressure, model.DesignHead);
  p.h2 = CheckedDivide(model.DesignPointPressure, model.DesignHead);
  p.h3 = CheckedDivide(model.Point2Pressure, model.DesignHead);
  p.q1 = CheckedDivide(model.Point1Flow, model.DesignFlow);
  p.q2 = CheckedDivide(model.DesignFlow, model.DesignFlow);
  p.q3 = CheckedDivide(model.Point2Flow, model.DesignFlow);
  c.curve.FitPoints = p;
  // The order h1, h2, h3, q1, q2, q3 is the order the fields show them in.
  c.out.points = {p.h1, p.h2, p.h3, p.q1, p.q2, p.q3};
  c.out.pointsShown = true;
}

}  // namespace

CurveConstruction BuildCurveModel(const CurveInputs& in, const UnitSettings& units,
                                  CurveState& curve) {
  CurveConstruction out;
  // Set before the try, so it is reported even when the construction fails.
  out.efficiencyLocked = in.lockEfficiency;
  try {
    const ApplicationKind kind = in.application;
    // Other application kinds skip the construction and refit the FitPoints already stored.
    if (kind == ApplicationKind::Fan || kind == ApplicationKind::Pump) {
      out.fromInputs = true;
      Construction c{in,   units, curve, out, kind == ApplicationKind::Pump, PressureKind(kind),
                     FlowKind(kind), PowerConstant(kind, curve.Model)};
      BuildFromInputs(c);
    }
    // The fit runs for every kind; a fault inside it also lands in the catch below.
    FitCurve(curve, in.horizontal);
  } catch (const ArithmeticFault&) {
    out.failed = true;
  }
  return out;
}

}  // namespace wattora
