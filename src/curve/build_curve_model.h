#pragma once
// Construction of the curve model from the design point and the curve points.

#include <array>
#include <string_view>

#include "analysis/unit_settings.h"
#include "curve/curve_inputs.h"
#include "curve/curve_model.h"

namespace wattora {

// How a construction repairs a curve end flow below its start flow.
enum class StartFlowRepair {
  None,
  Zero,         // a fan: the start flow (A158) becomes 0
  EndFlowText,  // a pump: the start flow takes the end flow's text (A159)
};

// How a construction leaves the check note.
enum class NoteChange { Unchanged, Hidden, Shown };

// What a construction shows, in the order it shows it, in display units and limited to the
// fields' ranges. A value not shown (a construction that failed before it) stays as it was.
struct CurveConstruction {
  bool fromInputs = false;  // a fan or pump analysis: the model was built from the inputs
  bool efficiencyLocked = false;
  // The end flow was below the start flow: this message ("IDS_25", "IDS_27") first, then
  // the repair of the start flow.
  std::string_view endBeforeStartMessage;
  StartFlowRepair startFlowRepair = StartFlowRepair::None;
  // Under the design flow lock: the check note, then the design flow when the design
  // efficiency was taken down to the peak, then the design efficiency. Under the efficiency
  // lock the two efficiencies below come first and the design flow last.
  NoteChange note = NoteChange::Unchanged;
  std::string_view noteKey;
  ShownValue designFlow;           // A149, shown rounded to 2 decimals
  ShownValue designEfficiency;     // A144, %, 1 decimal
  ShownValue controlEfficiency;    // A147, %, 1 decimal
  ShownValue fanEfficiency;        // A148, %, 1 decimal
  ShownValue designPointFlow;      // A153, 2 decimals
  ShownValue designPointPressure;  // A156, 2 decimals
  // The normalized points h1, h2, h3, q1, q2, q3 (fractions), shown in whole percent.
  bool pointsShown = false;
  std::array<double, 6> points{};
  bool failed = false;  // an arithmetic fault ended the construction or the fit
};

// Rewrites curve.Model and curve.FitPoints from the inputs in a fan or pump analysis, then
// fits the curve (only the fit without an analysis). A failure keeps what was written until
// then, as the fields keep what was shown until then.
CurveConstruction BuildCurveModel(const CurveInputs& in, const UnitSettings& units,
                                  CurveState& curve);

// Point 2 and the end point at twice the design point's flow, the additional efficiency point
// at half of the design flow (which the peak-efficiency flow takes); display units.
struct DefaultCurvePoints {
  double point2Flow = 0;         // A154 and A159
  double addEfficiencyFlow = 0;  // A151
};
DefaultCurvePoints PointsAroundDesignFlow(double designPointFlow, double designFlow);
// Point 1's pressure of the default curve for the design head.
double DefaultPoint1Pressure(double designHead);

// The design head and shaft power (display units) after the user left a field that may
// change them: a change asks for the default curve.
void TrackHeadAndPower(CurveState& curve, double designHead, double shaftPower);
// After an analysis has been read from a file: remembers them without asking.
void StoreHeadAndPower(CurveState& curve, double designHead, double shaftPower);

}  // namespace wattora
