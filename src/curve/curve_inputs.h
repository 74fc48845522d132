#pragma once
// What the curve calculation reads: the values of the curve and system fields as the user
// typed them (display units), the flow lock, the curve form and the ranges of the fields whose
// values the calculation derives and shows.

#include <algorithm>

#include "analysis/application_kind.h"

namespace wattora {

// The range of a field's parameter; a field without one takes any value.
struct FieldRange {
  bool limited = false;
  double min = 0;
  double max = 0;

  double Apply(double value) const { return limited ? std::clamp<double>(value, min, max) : value; }
};

struct CurveInputs {
  ApplicationKind application = ApplicationKind::None;
  bool lockEfficiency = false;  // LOCKA144: the design efficiency is given, else the design flow
  bool lockDesignFlow = false;  // LOCKA149
  bool horizontal = false;      // HORIZ: the cubic with zero slope at point 1

  double designHead = 0;           // A120
  double setPointHead = 0;         // A121
  double shaftPower = 0;           // A122, HP or kW
  double removedPressureDrop = 0;  // A123
  double designEfficiency = 0;     // A144, %
  double peakEfficiency = 0;       // A145, %
  double addEfficiency = 0;        // A146, %
  double designFlow = 0;           // A149
  double peakEfficiencyFlow = 0;   // A150
  double addEfficiencyFlow = 0;    // A151
  double point1Flow = 0;           // A152
  double point2Flow = 0;           // A154
  double point1Pressure = 0;       // A155
  double designPointPressure = 0;  // A156
  double point2Pressure = 0;       // A157
  double startFlow = 0;            // A158
  double endFlow = 0;              // A159

  FieldRange designEfficiencyRange;       // A144
  FieldRange peakEfficiencyRange;         // A145
  FieldRange addEfficiencyRange;          // A146
  FieldRange controlEfficiencyRange;      // A147
  FieldRange fanEfficiencyRange;          // A148
  FieldRange designFlowRange;             // A149
  FieldRange designPointFlowRange;        // A153
  FieldRange designPointPressureRange;    // A156
  FieldRange endFlowRange;                // A159
};

// A value the calculation shows in a field or label; `shown` false leaves it as it is.
struct ShownValue {
  bool shown = false;
  double value = 0;

  void Set(double v) {
    shown = true;
    value = v;
  }
};

}  // namespace wattora
