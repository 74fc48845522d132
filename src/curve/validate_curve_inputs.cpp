#include "curve/validate_curve_inputs.h"

#include <optional>

#include "analysis/number_notation.h"
#include "curve/curve_arithmetic.h"
#include "curve/design_point.h"

namespace wattora {
namespace {

// The default end point lies at this multiple of the design flow.
constexpr double kEndPointFlowRatio = 2.0;

class Validation {
 public:
  Validation(const CurveInputs& in, const UnitSettings& units, const CurveModel& model,
             CurveValidation& out)
      : in_(in), units_(units), model_(model), out_(out) {}

  void Run(bool pointFlowsFilled) {
    Prepare();
    if (!pointFlowsFilled) return;
    if (!PressureRulesPass()) return;
    EfficiencyRulesPass();
  }

 private:
  void Prepare() {
    const float endPoint = static_cast<float>(in_.endFlow);
    const float designFlow = static_cast<float>(in_.designFlow);
    if (endPoint < designFlow) {
      out_.endPointMoved = true;
      out_.endPointFlow = in_.endFlowRange.Apply(kEndPointFlowRatio * designFlow);
    }
  }

  // The result of a failing rule is false; the caller adds the repairs.
  bool Fail(std::string_view key, bool showNote = true) {
    out_.passed = false;
    out_.failedRule = key;
    out_.noteShown = showNote;
    return false;
  }
  void Repair(std::string_view field, const FieldRange& range, double value, int decimals = 1) {
    out_.repairs[static_cast<std::size_t>(out_.repairCount++)] = {field, range.Apply(value), decimals};
  }

  bool PressureRulesPass() {
    // The design point's flow shows the design flow's text.
    const double q1 = in_.point1Flow, qd = in_.designFlow, q2 = in_.point2Flow;
    const double h1 = in_.point1Pressure, hd = in_.designPointPressure, h2 = in_.point2Pressure;
    if (in_.horizontal && q1 >= qd) return Fail("IDS_60");
    if (q1 == qd && h1 != hd) return Fail("IDS_61");
    if (q1 == q2 && h1 != h2) return Fail("IDS_62");
    if (qd == q2 && hd != h2) return Fail("IDS_63");
    if (qd == q2) return Fail("IDS_64");
    if (q1 > qd && h1 >= hd) return Fail("IDS_65");
    if (q2 > qd && h2 >= hd) return Fail("IDS_66");
    if (q1 < qd && h1 <= hd) return Fail("IDS_67");
    if (q2 < qd && h2 <= hd) return Fail("IDS_68");
    return true;
  }

  double PowerTimesShaftPower() const {
    return PowerConstant(in_.application, model_) * ShaftPowerInHP(units_, in_.shaftPower);
  }

  // The efficiency in percent that the design flow q (user units) implies:
  // Q / (K x P / H) x 100 with Q in calculation units; nullopt on an arithmetic failure.
  std::optional<double> ImpliedEfficiency(double q) const {
    const double flow = ToCalculation(units_, FlowKind(in_.application), q);
    try {
      const double perUnitEfficiency = CheckedDivide(PowerTimesShaftPower(), model_.DesignHead);
      return CheckedDivide(flow, perUnitEfficiency) * 100;
    } catch (const ArithmeticFault&) {
      return std::nullopt;
    }
  }

  void EfficiencyRulesPass() {
    const double eD = in_.designEfficiency, eP = in_.peakEfficiency, eA = in_.addEfficiency;
    const double qD = in_.designFlow, qP = in_.peakEfficiencyFlow, qA = in_.addEfficiencyFlow;

    if (in_.lockDesignFlow) {
      const std::optional<double> implied = ImpliedEfficiency(qD);
      if (!implied) {
        out_.passed = false;
        return;
      }
      const double e = *implied;
      if (qD == qP && eD != eP) {
        Fail("IDS_69");
        return;
      }
      if (qD != qP && eD > eP) {
        Fail("IDS_70");
        Repair("A144", in_.designEfficiencyRange, eD);
        Repair("A145", in_.peakEfficiencyRange, eP);
        Repair("A144", in_.designEfficiencyRange, e);
        out_.passed = !(e > eP);  // the repaired design efficiency may lie within the peak
        return;
      }
      if (RoundThroughText(e, 1) > eP) {
        Fail("IDS_71");
        Repair("A144", in_.designEfficiencyRange, e);
        return;
      }
      const std::optional<double> singleImplied = ImpliedEfficiency(static_cast<float>(qD));
      if (!singleImplied) {
        out_.passed = false;
        return;
      }
      if (*singleImplied > 100) {
        Fail("IDS_72");
        Repair("A144", in_.designEfficiencyRange, *singleImplied);
        return;
      }
    }

    if (qA == qP && eA != eP) {
      Fail("IDS_73", false);  // shown in the message box only
      return;
    }
    if (eA > eP || eP / 2 > eA) {
      Fail(eA > eP ? "IDS_74" : "IDS_75");
      Repair("A146", in_.addEfficiencyRange, eA);
      Repair("A145", in_.peakEfficiencyRange, eP);
      return;
    }
    if (in_.lockEfficiency && eD > eP) {
      Fail("IDS_76");
      RaisePeakToDesignEfficiency(eD);
    }
  }

  // Rule 17's repair: the peak efficiency becomes the design efficiency (as A144 shows it
  // once rewritten) and A149 shows the design flow that efficiency gives.
  void RaisePeakToDesignEfficiency(double eD) {
    Repair("A144", in_.designEfficiencyRange, eD);
    const double shown = out_.repairs[static_cast<std::size_t>(out_.repairCount - 1)].value;
    Repair("A145", in_.peakEfficiencyRange, ShownValueReadBack(shown, 1));
    try {
      const double designFlow = RoundThroughText(
          CheckedDivide(PowerConstant(in_.application, model_) * eD / 100 *
                            ShaftPowerInHP(units_, in_.shaftPower),
                        model_.DesignHead),
          2);
      out_.designFlow.Set(
          in_.designFlowRange.Apply(FromCalculation(units_, FlowKind(in_.application), designFlow)));
    } catch (const ArithmeticFault&) {
      // A zero design head leaves A149 as it was; the result is false anyway.
    }
  }

  const CurveInputs& in_;
  const UnitSettings& units_;
  const CurveModel& model_;
  CurveValidation& out_;
};

}  // namespace

CurveValidation ValidateCurveInputs(const CurveInputs& in, bool pointFlowsFilled,
                                    const UnitSettings& units, const CurveModel& model) {
  CurveValidation out;
  Validation(in, units, model, out).Run(pointFlowsFilled);
  return out;
}

}  // namespace wattora
