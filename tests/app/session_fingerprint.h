/*
 * Hashes a whole session so that tests can tell whether two runs of a handler left exactly the
 * same state. Fingerprint accumulates an FNV-1a hash, and each Add helper feeds it one area of the
 * state in a fixed field order. SessionFingerprint runs those helpers in a fixed sequence to give
 * one value. SessionParts runs the same helpers into many separately named fingerprints, so a
 * comparison can name the part that differs. Changing the order of any call or field changes every
 * value, so stored fingerprints must be refreshed together.
 */
#pragma once
// A 64-bit fingerprint of everything a session holds after a handler: every component of the
// form with its revision, every chart with its axes and points, the curve model with its
// matrix records, the results, the messages shown and the JSON wattora-cli prints. Numbers
// enter with their exact bits, so two fingerprints agree only when the sessions are
// bit-identical.

#include <bit>
#include <cstdint>
#include <deque>
#include <iterator>
#include <string>
#include <utility>
#include <vector>
#include <string_view>

#include "app/cli/calc_json.h"
#include "session/main_window_state.h"
#include "ui/scripted_user_interface.h"

namespace wattora::testing {

// FNV-1a over the bytes it is given.
class Fingerprint {
 public:
  // Each byte is XORed into the hash and the hash is then multiplied by the 64-bit FNV prime. The
  // bytes therefore count in order: "ab" and "ba" give different values.
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= p[i];
      hash_ *= 0x100000001b3ULL;
    }
  }
  // The length goes in before the bytes, so the pair "ab","c" and the pair "a","bc" hash
  // differently.
  void Text(std::string_view text) {
    Integer(text.size());
    Bytes(text.data(), text.size());
  }
  // This hashes the value's in-memory bytes, so results depend on the platform's byte order.
  // Bools, enums and sizes are widened to 64 bits first.
  void Integer(std::uint64_t value) { Bytes(&value, sizeof value); }
  // Comparing bit patterns rather than values means 0.0 and -0.0 differ, and two NaNs with
  // different payloads differ.
  void Number(double value) { Integer(std::bit_cast<std::uint64_t>(value)); }
  template <typename Range>
  void Numbers(const Range& values) {
    // No element count is written, and every element is converted to double. An integer range and
    // a double range with equal values therefore hash alike.
    for (auto v : values) Number(static_cast<double>(v));
  }
  std::uint64_t Value() const { return hash_; }

 private:
  // This is the standard FNV-1a 64-bit offset basis that the hash starts from.
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// The attributes that every component has go in first, then those of its kind. A Panel adds
// nothing beyond the common attributes.
inline void AddComponent(Fingerprint& f, ComponentKind kind, const Component& c) {
  f.Integer(static_cast<std::uint64_t>(kind));
  f.Integer(c.Revision());
  f.Integer(c.Visible());
  f.Integer(c.Enabled());
  f.Text(c.Hint());
  f.Integer(c.Color());
  // A negative position wraps to a large unsigned value, which is still a distinct input.
  f.Integer(static_cast<std::uint64_t>(c.Top()));
  switch (kind) {
    case ComponentKind::Field: {
      const auto& field = static_cast<const TextField&>(c);
      f.Text(field.Text());
      f.Integer(static_cast<std::uint64_t>(field.MaxLength()));
      f.Integer(field.Binding());
      f.Integer(field.ReadOnly());
      break;
    }
    case ComponentKind::Memo:
      for (const std::string& line : static_cast<const Memo&>(c).Lines()) f.Text(line);
      break;
    case ComponentKind::Choice:
      f.Integer(static_cast<const Choice&>(c).Checked());
      f.Text(static_cast<const Choice&>(c).Caption());
      break;
    case ComponentKind::Label:
    case ComponentKind::Button:
    case ComponentKind::MenuItem: f.Text(static_cast<const Label&>(c).Caption()); break;
    case ComponentKind::ComboBox: {
      const auto& combo = static_cast<const ComboBox&>(c);
      for (const std::string& item : combo.Items()) f.Text(item);
      f.Integer(static_cast<std::uint64_t>(combo.Index()));
      break;
    }
    case ComponentKind::PageControl: {
      const auto& pages = static_cast<const PageControl&>(c);
      f.Integer(static_cast<std::uint64_t>(pages.ActivePage()));
      f.Integer(static_cast<std::uint64_t>(pages.PageCount()));
      break;
    }
    case ComponentKind::Panel: break;
  }
}

inline void AddAxis(Fingerprint& f, const ChartAxis& a) {
  f.Text(a.Title);
  f.Integer(a.AutomaticMinimum);
  f.Integer(a.AutomaticMaximum);
  f.Number(a.Minimum);
  f.Number(a.Maximum);
  f.Number(a.Increment);
  f.Text(a.ValueFormat);
}

// Series are visited in chart.Order, so reordering them changes the hash, and only series named in
// Order are included.
inline void AddChart(Fingerprint& f, const Chart& chart) {
  f.Text(chart.Title);
  AddAxis(f, chart.Bottom);
  AddAxis(f, chart.Left);
  f.Integer(chart.Legend);
  f.Integer(chart.Revision);
  for (const std::string& name : chart.Order) {
    const ChartSeries& s = chart.SeriesNamed(name);
    f.Text(name);
    f.Integer(static_cast<std::uint64_t>(s.Kind()));
    f.Text(s.Title());
    // The point count goes in before the points, so moving a point from one series to the next
    // still changes the hash.
    f.Integer(s.Points().size());
    for (const ChartPoint& p : s.Points()) {
      f.Number(p.x);
      f.Number(p.y);
    }
    f.Integer(s.Color());
    f.Integer(static_cast<std::uint64_t>(s.Fill()));
    f.Integer(static_cast<std::uint64_t>(s.Width()));
    f.Integer(s.Active());
    f.Integer(s.Revision());
  }
}

inline void AddCurve(Fingerprint& f, const CurveState& curve) {
  const CurveModel& m = curve.Model;
  // The position of each model field in this list is part of the hash.
  f.Numbers(std::initializer_list<double>{
      m.DesignHead, m.SetPointHead, m.RemovedPressureDrop, m.ShaftPowerHP, m.DesignFlow,
      m.DesignEfficiency, m.PeakEfficiency, m.AddEfficiency, m.PeakEfficiencyFlow,
      m.AddEfficiencyFlow, m.DesignPointPressure, m.Point1Flow, m.Point1Pressure, m.Point2Flow,
      m.Point2Pressure, m.CurveStartFlow, m.CurveEndFlow, m.CurveStart, m.A_Horiz, m.B_Horiz,
      m.C_Horiz, m.D_Horiz, m.FanPowerConstant, m.PumpPowerConstant});
  f.Integer(curve.CurveDefaultsPending);
  f.Number(curve.LastDesignHead);
  f.Number(curve.LastShaftPower);
  f.Text(curve.LastPeakEffText);
  f.Text(curve.LastPeakFlowText);
  // Each matrix's dimensions go in before its elements.
  for (const Matrix20& matrix : curve.Systems) {
    f.Integer(static_cast<std::uint64_t>(matrix.ColumnCount));
    f.Integer(static_cast<std::uint64_t>(matrix.RowCount));
    f.Numbers(matrix.Elements);
  }
  const NormalizedCurvePoints& p = curve.FitPoints;
  f.Numbers(std::initializer_list<double>{p.q1, p.h1, p.q2, p.h2, p.q3, p.h3});
}

inline void AddResult(Fingerprint& f, const SystemResult& r) {
  f.Numbers(r.InputPower);
  f.Numbers(r.LimitMark);
  f.Numbers(r.StepEnergy);
  f.Number(r.AnnualEnergy);
  f.Number(r.AnnualEnergyCost);
}

inline void AddEnergy(Fingerprint& f, const EnergyState& e) {
  const PowerResults& r = e.Results;
  // The six systems are always hashed in this order.
  for (const SystemResult* result : {&r.DriveResult, &r.ConstantVolumeResult, &r.CyclingResult,
                                     &r.OutletDamperResult, &r.InletGuideVaneResult,
                                     &r.ThrottlingValveResult}) {
    AddResult(f, *result);
  }
  f.Number(r.MinEfficiency);
  f.Number(r.EfficiencyWidth);
  f.Numbers(e.Duty.DutyShare);
  f.Integer(static_cast<std::uint64_t>(e.Duty.DutyTotal));
  f.Integer(static_cast<std::uint64_t>(e.Duty.OperatingHours));
  f.Numbers(e.Duty.StepHours);
  const CostValues& c = e.Costs;
  f.Numbers(std::initializer_list<double>{
      c.DriveInitialTotal, c.ComparisonInitialTotal, c.DriveAnnualTotal, c.ComparisonAnnualTotal,
      c.InitialCostDifference, c.OtherAnnualSavings, c.EnergyCostSavings, c.IncentiveTotal,
      c.PaybackYears, c.ComparisonAnnualEnergy});
  f.Numbers(c.CumulativeSavings);
  f.Integer(e.DutyTotalColor);
}

// Hashes the CLI JSON first, then the form, then the charts in ForEach order, then the curve, the
// energy figures and the session flags.
inline std::uint64_t SessionFingerprint(const MainWindowState& state,
                                        const ScriptedUserInterface& ui) {
  Fingerprint f;
  f.Text(CalcJson(state, ui));
  f.Integer(state.form.Revision());
  f.Text(state.form.WindowTitle());
  state.form.ForEachComponent([&](const std::string& name, ComponentKind kind, const Component& c) {
    f.Text(name);
    AddComponent(f, kind, c);
  });
  state.charts.ForEach([&](const std::string& name, const Chart& chart) {
    f.Text(name);
    AddChart(f, chart);
  });
  AddCurve(f, state.curve);
  AddEnergy(f, state.energy);
  f.Number(state.SurgePressure);
  f.Integer(state.CalcError);
  f.Integer(state.StepChangeBusy);
  f.Integer(state.record.Modified);
  return f.Value();
}

}  // namespace wattora::testing

namespace wattora::testing {

// The same session cut into named parts, each fingerprinted on its own, so that a session whose
// fingerprint changed can say what changed: the JSON, a kind of form component, a chart, the
// curve, one figure of one system's result, the duty cycle, one cost figure.
class SessionParts {
 public:
  using Part = std::pair<std::string, std::uint64_t>;

  // Every Add starts a fresh fingerprint under a new name. The nine form parts are created before
  // any component is visited, so they appear in the result even when no component of that kind
  // exists.
  static std::vector<Part> Of(const MainWindowState& state, const ScriptedUserInterface& ui) {
    SessionParts parts;
    parts.Add("cli JSON").Text(CalcJson(state, ui));
    Fingerprint& window = parts.Add("window title and revision");
    window.Integer(state.form.Revision());
    window.Text(state.form.WindowTitle());
    static constexpr const char* kKindNames[] = {"fields",     "memos",       "choices",
                                                 "labels",     "buttons",     "menu items",
                                                 "combo boxes", "page controls", "panels"};
    std::vector<Fingerprint*> kinds;
    // These pointers stay valid while later parts are added, because push_back on a deque keeps
    // existing references valid.
    for (const char* kindName : kKindNames) kinds.push_back(&parts.Add(std::string("form ") + kindName));
    state.form.ForEachComponent([&](const std::string& name, ComponentKind kind, const Component& c) {
      // KindIndex gives the position in kKindNames. at() throws if an index ever falls outside the
      // nine parts.
      Fingerprint& f = *kinds.at(static_cast<std::size_t>(KindIndex(kind)));
      f.Text(name);
      AddComponent(f, kind, c);
    });
    state.charts.ForEach([&](const std::string& name, const Chart& chart) {
      // The chart's name is carried in the part name, so unlike SessionFingerprint it is not
      // hashed here.
      AddChart(parts.Add("chart " + name), chart);
    });
    AddCurve(parts.Add("curve"), state.curve);
    const PowerResults& r = state.energy.Results;
    const std::pair<const char*, const SystemResult*> systems[] = {
        {"drive", &r.DriveResult},
        {"constant volume", &r.ConstantVolumeResult},
        {"cycling", &r.CyclingResult},
        {"outlet dampers", &r.OutletDamperResult},
        {"inlet guide vanes", &r.InletGuideVaneResult},
        {"throttling valve", &r.ThrottlingValveResult}};
    for (const auto& [system, result] : systems) {
      const std::string prefix = std::string(system) + " ";
      parts.Add(prefix + "input power").Numbers(result->InputPower);
      parts.Add(prefix + "limit marks").Numbers(result->LimitMark);
      parts.Add(prefix + "step energy").Numbers(result->StepEnergy);
      parts.Add(prefix + "annual energy").Number(result->AnnualEnergy);
      parts.Add(prefix + "annual energy cost").Number(result->AnnualEnergyCost);
    }
    Fingerprint& efficiency = parts.Add("drive efficiency curve");
    efficiency.Number(r.MinEfficiency);
    efficiency.Number(r.EfficiencyWidth);
    const DutyCycle& duty = state.energy.Duty;
    Fingerprint& dutyPart = parts.Add("duty cycle");
    dutyPart.Numbers(duty.DutyShare);
    dutyPart.Integer(static_cast<std::uint64_t>(duty.DutyTotal));
    dutyPart.Integer(static_cast<std::uint64_t>(duty.OperatingHours));
    dutyPart.Numbers(duty.StepHours);
    dutyPart.Integer(state.energy.DutyTotalColor);
    const CostValues& c = state.energy.Costs;
    const std::pair<const char*, double> costs[] = {
        {"drive initial cost", c.DriveInitialTotal},
        {"comparison initial cost", c.ComparisonInitialTotal},
        {"drive annual cost", c.DriveAnnualTotal},
        {"comparison annual cost", c.ComparisonAnnualTotal},
        {"initial cost difference", c.InitialCostDifference},
        {"other annual savings", c.OtherAnnualSavings},
        {"energy cost savings", c.EnergyCostSavings},
        {"incentive total", c.IncentiveTotal},
        {"payback years", c.PaybackYears},
        {"comparison annual energy", c.ComparisonAnnualEnergy}};
    for (const auto& [name, value] : costs) parts.Add(name).Number(value);
    parts.Add("cumulative savings").Numbers(c.CumulativeSavings);
    Fingerprint& flags = parts.Add("session flags");
    flags.Number(state.SurgePressure);
    flags.Integer(state.CalcError);
    flags.Integer(state.StepChangeBusy);
    flags.Integer(state.record.Modified);
    // The beep count and the requests have no counterpart in SessionFingerprint, so a change in
    // them alone shows only here.
    Fingerprint& person = parts.Add("beeps and requests");
    person.Integer(static_cast<std::uint64_t>(ui.Beeps()));
    for (const std::string& request : ui.Requests()) person.Text(request);
    return parts.Finish();
  }

 private:
  // The returned positions must follow the order of kKindNames. A value outside the listed kinds
  // falls back to the panels part.
  static int KindIndex(ComponentKind kind) {
    switch (kind) {
      case ComponentKind::Field: return 0;
      case ComponentKind::Memo: return 1;
      case ComponentKind::Choice: return 2;
      case ComponentKind::Label: return 3;
      case ComponentKind::Button: return 4;
      case ComponentKind::MenuItem: return 5;
      case ComponentKind::ComboBox: return 6;
      case ComponentKind::PageControl: return 7;
      case ComponentKind::Panel: return 8;
    }
    return 8;
  }

  Fingerprint& Add(std::string name) {
    names_.push_back(std::move(name));
    pending_.emplace_back();
    return pending_.back();
  }

  // Pairs each name with its fingerprint's current hash, in the order the parts were added.
  std::vector<Part> Finish() const {
    std::vector<Part> parts;
    for (std::size_t i = 0; i < names_.size(); ++i) parts.emplace_back(names_[i], pending_[i].Value());
    return parts;
  }

  std::vector<std::string> names_;
  std::deque<Fingerprint> pending_;  // stable addresses while parts are added
};

}  // namespace wattora::testing
