/*
 * Builds random CalcRequest values for tests. Each Next call draws an application, unit and
 * notation options, and a run of Set and Click actions. Its numbers are drawn in calculation
 * units, converted into the drawn display units, and formatted as text in the drawn notation. The
 * unit settings of the latest request live in units_: Set formats every value through them, and
 * Units hands them to the caller. All draws come from one PortableRandom, so the order of the
 * draws in Next, DutyCycle and Curve decides which request a seed yields, and reordering them
 * changes every later analysis.
 */
#pragma once
// Random but plausible analyses as wattora-cli requests: either application, any units and
// notation, system data around a drawn design point, and now and then costs, a duty cycle or
// advanced curve data. The same seed gives the same analyses, with every standard library.

#include <string>

#include "analysis/number_notation.h"
#include "app/cli/calc_command.h"
#include "portable_random.h"

namespace wattora::testing {

class AnalysisGenerator {
 public:
  explicit AnalysisGenerator(unsigned seed) : rng_(seed) {}

  CalcRequest Next() {
    CalcRequest r;
    const bool pump = Chance(0.5);
    r.newKind = pump ? ApplicationKind::Pump : ApplicationKind::Fan;
    // Reset for each request, so units drawn for an earlier request never reach this request's
    // conversions or number formatting.
    units_ = UnitSettings{};
    // The notation is applied to units_ before any value is formatted. The same number also goes
    // out as the NTU option, so the request carries the notation its texts were written in.
    const int notation = Chance(0.5) ? 1 : 2;
    ApplyNumberNotation(units_, notation, {".", ","});
    Option(r, "NTU", notation);
    // Option returns the drawn value, so each of these draws both adds an option to the request
    // and sets the matching unit in units_.
    units_.FanPressureUnit = Option(r, "FPU", Int(0, 4));
    units_.FanFlowUnit = Option(r, "FFU", Int(0, 5));
    units_.PumpPressureUnit = Option(r, "PPU", Int(0, 5));
    units_.PumpFlowUnit = Option(r, "PFU", Int(0, 4));
    units_.PowerUnit = Option(r, "PWU", Int(0, 1));
    // CRU is only sent. It is not stored in units_, so no value drawn here is converted with it.
    Option(r, "CRU", Int(0, 3));

    const UnitKind pressure = pump ? UnitKind::PumpHead : UnitKind::FanPressure;
    const UnitKind flow = pump ? UnitKind::PumpFlow : UnitKind::FanFlow;
    // One head anchors every pressure of the request: A121 and A123 are fractions of it, and Curve
    // scales it again.
    const double headFt = Real(1, 200);  // calculation units
    // Pumps always get the three pressure fields; fans get them half the time.
    if (pump || Chance(0.5)) {
      Set(r, "A120", FromCalculation(units_, pressure, headFt));
      Set(r, "A121", FromCalculation(units_, pressure, headFt * Real(0, 0.9)));
      Set(r, "A123", FromCalculation(units_, pressure, headFt * Real(0, 0.3)));
    }
    // One motor power anchors the three power fields. For example, 100 gives A122 between 50 and
    // 100 and A125 between 100 and 130.
    const double motorHp = Real(1, 800);
    Set(r, "A104", Real(0.02, 0.4), 3);
    Set(r, "A105", FromCalculation(units_, UnitKind::Power, motorHp), 1);
    Set(r, "A122", FromCalculation(units_, UnitKind::Power, motorHp * Real(0.5, 1.0)), 1);
    Set(r, "A125", FromCalculation(units_, UnitKind::Power, motorHp * Real(1.0, 1.3)), 1);
    Set(r, "A109", Real(0, 200000), 0);
    if (Chance(0.3)) Set(r, "A106", Real(70, 99), 1);
    if (Chance(0.3)) Set(r, "A108", Real(0, 100), 0);
    if (Chance(0.5)) {
      // The step is drawn again after each field, so a random subset of A126..A143 is set, always
      // starting with A126. For example, steps of 6 set 126, 132 and 138, then stop because 144 is
      // past 143.
      for (int f = 126; f <= 143; f += Int(1, 6)) Set(r, "A" + std::to_string(f), Real(0, 50000), 0);
    }
    if (Chance(0.3)) DutyCycle(r);
    if (Chance(0.4)) Curve(r, flow, pressure, headFt);
    const char* systems[] = {"R1", "R2", "R4", "R5"};
    // Pumps draw only from the first three entries, so R5 never appears for a pump.
    r.actions.push_back({CalcAction::Kind::Click, systems[Int(0, pump ? 2 : 3)], {}});
    // Four requests in five ask for page 4; the rest take a page drawn with Int(0, 5).
    r.page = Chance(0.8) ? 4 : Int(0, 5);
    return r;
  }

  // Describes only the latest Next call, because Next resets units_.
  const UnitSettings& Units() const { return units_; }

 private:
  bool Chance(double p) { return rng_.Chance(p); }
  int Int(int lo, int hi) { return rng_.Int(lo, hi); }
  double Real(double lo, double hi) { return rng_.Real(lo, hi); }

  int Option(CalcRequest& r, const char* key, int value) {
    r.options.emplace_back(key, std::to_string(value));
    return value;
  }
  // Every value is formatted in the notation of units_ at the time of the call. Callers pass 0, 1
  // or 3 decimals where the default of 2 doesn't fit.
  void Set(CalcRequest& r, const std::string& field, double value, int decimals = 2) {
    r.actions.push_back({CalcAction::Kind::Set, field, FormatDisplayNumber(units_, value, decimals)});
  }

  // Splits 100 across A110..A119. Each field takes a random part of what is left, and A119 takes
  // the remainder, so the ten shares always sum to 100. For example, 60 and 30 followed by seven
  // zeros leave 10 for A119.
  void DutyCycle(CalcRequest& r) {
    int left = 100;
    for (int f = 110; f <= 119; ++f) {
      const int share = f == 119 ? left : Int(0, left);
      left -= share;
      Set(r, "A" + std::to_string(f), share, 0);
    }
  }

  // Advanced curve data: either lock, either curve form, points around the design point.
  void Curve(CalcRequest& r, UnitKind flow, UnitKind pressure, double headFt) {
    // The actions keep their order: HORIZ (half the time) and ADVANCED come before any curve field
    // is set, and GOBACKSTEP2 closes the sequence.
    if (Chance(0.5)) r.actions.push_back({CalcAction::Kind::Click, "HORIZ", {}});
    r.actions.push_back({CalcAction::Kind::Click, "ADVANCED", {}});
    // Curve flows are drawn in calculation units around one design flow and converted like the
    // pressures.
    const double designFlow = Real(100, 200000);
    // Either A149 is locked and set from the design flow, or A144 is set instead; a request never
    // gets both.
    if (Chance(0.5)) {
      r.actions.push_back({CalcAction::Kind::Click, "LOCKA149", {}});
      Set(r, "A149", FromCalculation(units_, flow, designFlow));
    } else {
      Set(r, "A144", Real(40, 90), 1);
    }
    Set(r, "A145", Real(60, 92), 1);
    Set(r, "A146", Real(30, 80), 1);
    Set(r, "A150", FromCalculation(units_, flow, designFlow * Real(0.7, 1.3)));
    Set(r, "A151", FromCalculation(units_, flow, designFlow * Real(0.2, 1.6)));
    Set(r, "A155", FromCalculation(units_, pressure, headFt * Real(1.0, 1.6)));
    Set(r, "A154", FromCalculation(units_, flow, designFlow * Real(1.1, 2.5)));
    Set(r, "A157", FromCalculation(units_, pressure, headFt * Real(0, 0.9)));
    Set(r, "A158", FromCalculation(units_, flow, designFlow * Real(0, 0.6)));
    Set(r, "A159", FromCalculation(units_, flow, designFlow * Real(1.0, 2.5)));
    r.actions.push_back({CalcAction::Kind::Click, "GOBACKSTEP2", {}});
  }

  PortableRandom rng_;
  UnitSettings units_;
};

}  // namespace wattora::testing
