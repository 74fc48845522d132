// The default curve's points and the tracking of the design head and shaft power that asks
// for it; declared in curve/build_curve_model.h.
#include "curve/build_curve_model.h"

namespace wattora {
namespace {

// The default curve's point 2 and end point lie at this multiple of the design flow, the
// additional efficiency point at this share of the peak-efficiency flow, and point 1 at
// this multiple of the design head.
constexpr double kPoint2FlowRatio = 2.0;
constexpr double kAddEfficiencyFlowRatio = 0.5;
constexpr double kPoint1PressureRatio = 1.2;

void AskForDefaultCurve(CurveState& curve) {
  curve.CurveDefaultsPending = true;
  curve.LastPeakEffText.clear();
  curve.LastPeakFlowText.clear();
}

}  // namespace

DefaultCurvePoints PointsAroundDesignFlow(double designPointFlow, double designFlow) {
  return {kPoint2FlowRatio * designPointFlow, kAddEfficiencyFlowRatio * designFlow};
}

double DefaultPoint1Pressure(double designHead) { return kPoint1PressureRatio * designHead; }

void TrackHeadAndPower(CurveState& curve, double designHead, double shaftPower) {
  if (designHead != curve.LastDesignHead) {
    curve.LastDesignHead = designHead;
    AskForDefaultCurve(curve);
  }
  if (shaftPower != curve.LastShaftPower) {
    curve.LastShaftPower = shaftPower;
    AskForDefaultCurve(curve);
  }
}

void StoreHeadAndPower(CurveState& curve, double designHead, double shaftPower) {
  if (designHead != curve.LastDesignHead) curve.LastDesignHead = designHead;
  if (shaftPower != curve.LastShaftPower) curve.LastShaftPower = shaftPower;
}

}  // namespace wattora
