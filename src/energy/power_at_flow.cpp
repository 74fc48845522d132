/*
 * Fills in the input power at each flow step for the drive and for the conventional controls of
 * the application, walking from full flow down to step 1. PowerInputsOf merges the system's
 * numbers and the curve model's into one PowerInputs. The efficiency curve is fitted and motor
 * losses are set before the loop. At each step the drive's system head comes first; then Store
 * writes the drive, the damper or valve, cycling, constant volume and, for fans only, inlet guide
 * vane powers. The first failure returns at once.
 */
#include "energy/power_at_flow.h"

#include "energy/control_systems.h"
#include "energy/efficiency_curve.h"

namespace wattora {
namespace {

// Index of the 100 % step: the loop starts here, and Store never copies power from a step above
// it.
constexpr int kFullFlow = kFlowSteps - 1;

PowerInputs PowerInputsOf(const SystemInputs& system, const CurveModel& model) {
  PowerInputs in;
  in.ShaftPower = system.ShaftPowerHP;
  in.MotorPower = system.MotorPowerHP;
  in.DriveEfficiency = system.DriveEfficiency;
  in.PeakEfficiency = model.PeakEfficiency;
  in.DesignHead = model.DesignHead;
  in.SetPointHead = model.SetPointHead;
  in.RemovedPressureDrop = model.RemovedPressureDrop;
  in.DesignPointPressure = model.DesignPointPressure;
  in.DesignFlow = model.DesignFlow;
  // Every application other than Pump, cooling tower included, takes the fan power constant.
  in.PowerConstant = system.Application == ApplicationKind::Pump ? model.PumpPowerConstant
                                                                 : model.FanPowerConstant;
  in.CurveStartFlow = model.CurveStartFlow;
  in.SurgePressure = system.SurgePressure;
  in.HorizontalCurve = system.HorizontalCurve;
  return in;
}

// A marked step below full flow takes the power of the step above it; as the loop runs
// from full flow down, a run of marked steps all take the power of the lowest unmarked one.
bool Store(SystemResult& result, int percent, StepPower step, const CheckedMath& math,
           bool hasLimitTest) {
  // A failed check leaves this step's entry unwritten and tells the caller to stop.
  if (math.Failed()) return false;
  // Cycling and constant volume pass false, so their LimitMark entries are never written here.
  if (hasLimitTest) result.LimitMark[percent] = step.Marked;
  // Example: with steps 7 and 6 marked and 8 not, step 7 copies step 8's power, then step 6 copies
  // step 7's, which is step 8's. A marked full-flow step keeps its own power.
  result.InputPower[percent] =
      step.Marked && percent < kFullFlow ? result.InputPower[percent + 1] : step.Power;
  return true;
}

}  // namespace

PowerRun ComputePowerAtFlow(const SystemInputs& inputs, const CurveModel& curve,
                            PowerResults& results) {
  // Nothing in the results is touched.
  if (inputs.Application == ApplicationKind::None) return PowerRun::Completed;
  const bool pump = inputs.Application == ApplicationKind::Pump;
  PowerInputs in = PowerInputsOf(inputs, curve);
  EfficiencyCurve efficiency;
  // Both setup failures return before any input power is stored.
  if (!FitEfficiencyCurve(curve, results, efficiency)) return PowerRun::ArithmeticFailure;
  CheckedMath setup;
  if (!SetMotorLosses(in, inputs.MotorEfficiency, setup)) return PowerRun::ArithmeticFailure;

  // Pumps compare against a throttling valve and fans against outlet dampers, through the same
  // slot in the chain below.
  SystemResult& damperOrValve = pump ? results.ThrottlingValveResult : results.OutletDamperResult;
  // Index 0 is never computed; the loop ends at 1.
  for (int percent = kFullFlow; percent >= 1; --percent) {
    const double q = kRelativeFlowAtPercent[percent];
    // A fresh CheckedMath per step, so a failure belongs to this step only.
    CheckedMath math;
    const double s = DriveSystemHead(in, q, math);
    if (math.Failed()) return PowerRun::ArithmeticFailure;
    // A negative drive system head stops the run before any result at this step is written.
    if (s < 0) return PowerRun::InvalidSystemCurve;
    // A failure here is not tested at once; the first Store sees it in math and returns before the
    // drive's entry changes.
    const double e = EfficiencyAt(efficiency, percent, math);

    // In this order, so that a fault leaves the systems before it rewritten at this step.
    if (!Store(results.DriveResult, percent, DrivePower(in, q, s, e, math), math, true) ||
        !Store(damperOrValve, percent, DamperOrValvePower(in, curve, q, e, math), math, true) ||
        !Store(results.CyclingResult, percent, {math.Finite(CyclingPower(in, q))}, math, false) ||
        !Store(results.ConstantVolumeResult, percent, {math.Finite(ConstantVolumePower(in))},
               math, false) ||
        (!pump && !Store(results.InletGuideVaneResult, percent, InletGuideVanePower(in, q, math),
                         math, true))) {
      // The || chain stops at the first failing Store, so the systems after it keep their values
      // from the previous run at this step.
      return PowerRun::ArithmeticFailure;
    }
  }
  return PowerRun::Completed;
}

}  // namespace wattora
