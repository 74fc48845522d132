/*
 * Writes the state of a headless calculation as one JSON object. The keys come in a fixed order:
 * application, page, error flag, recorded messages, curve model, duty cycle, optional duty import,
 * per-system results, costs, every field text and the result labels. Each helper writes one value
 * with the shared JsonWriter and expects its key to have been written just before.
 */
#include "app/cli/calc_json.h"

#include <span>

#include "app/cli/json_writer.h"
#include "energy/result_catalog.h"

namespace wattora {
namespace {

void NumberArray(JsonWriter& json, std::span<const double> values) {
  json.BeginArray();
  for (double v : values) json.Number(v);
  json.EndArray();
}

// A template, so both the duty shares and the ignored line numbers can be written whatever their
// integer container.
template <typename Integers>
void IntegerArray(JsonWriter& json, const Integers& values) {
  json.BeginArray();
  for (const auto v : values) json.Integer(v);
  json.EndArray();
}

void Messages(JsonWriter& json, const ScriptedUserInterface& ui) {
  json.BeginArray();
  for (const MessageRequest& m : ui.Messages()) {
    json.BeginObject();
    json.Key("type");
    json.String(MessageTypeName(m.type));
    json.Key("key");
    // A message without a key is written as null rather than an empty string.
    if (m.key.empty()) json.Null();
    else json.String(m.key);
    json.Key("text");
    json.String(m.text);
    json.EndObject();
  }
  json.EndArray();
}

void Curve(JsonWriter& json, const MainWindowState& state) {
  const CurveModel& m = state.curve.Model;
  const PowerResults& r = state.energy.Results;
  // Mixes curve model fields with the surge pressure of the state and two power-result figures,
  // all under one "curve" object.
  const std::pair<std::string_view, double> values[] = {
      {"DesignFlow", m.DesignFlow},
      {"DesignHead", m.DesignHead},
      {"SetPointHead", m.SetPointHead},
      {"RemovedPressureDrop", m.RemovedPressureDrop},
      {"DesignEfficiency", m.DesignEfficiency},
      {"PeakEfficiency", m.PeakEfficiency},
      {"AddEfficiency", m.AddEfficiency},
      {"PeakEfficiencyFlow", m.PeakEfficiencyFlow},
      {"AddEfficiencyFlow", m.AddEfficiencyFlow},
      {"CurveStart", m.CurveStart},
      {"A_Horiz", m.A_Horiz},
      {"B_Horiz", m.B_Horiz},
      {"C_Horiz", m.C_Horiz},
      {"D_Horiz", m.D_Horiz},
      {"SurgePressure", state.SurgePressure},
      {"MinEfficiency", r.MinEfficiency},
      {"EfficiencyWidth", r.EfficiencyWidth},
  };
  json.BeginObject();
  for (const auto& [key, value] : values) {
    json.Key(key);
    json.Number(value);
  }
  json.EndObject();
}

void Duty(JsonWriter& json, const DutyCycle& duty) {
  json.BeginObject();
  json.Key("DutyShare");
  IntegerArray(json, duty.DutyShare);
  json.Key("DutyTotal");
  json.Integer(duty.DutyTotal);
  json.Key("OperatingHours");
  json.Integer(duty.OperatingHours);
  json.Key("StepHours");
  NumberArray(json, duty.StepHours);
  json.EndObject();
}

void Result(JsonWriter& json, const SystemResult& result) {
  json.BeginObject();
  json.Key("InputPower");
  NumberArray(json, result.InputPower);
  json.Key("LimitMark");
  json.BeginArray();
  // One boolean per limit mark, in the result's order.
  for (bool mark : result.LimitMark) json.Bool(mark);
  json.EndArray();
  json.Key("StepEnergy");
  NumberArray(json, result.StepEnergy);
  json.Key("AnnualEnergy");
  json.Number(result.AnnualEnergy);
  json.Key("AnnualEnergyCost");
  json.Number(result.AnnualEnergyCost);
  json.EndObject();
}

void Results(JsonWriter& json, const MainWindowState& state) {
  json.BeginObject();
  // Only the systems ActiveResults gives for this application appear, each under its name.
  for (const NamedResult& named : ActiveResults(state.energy.Results, state.record.Application)) {
    json.Key(named.name);
    Result(json, *named.result);
  }
  json.EndObject();
}

void Costs(JsonWriter& json, const CostValues& c) {
  const std::pair<std::string_view, double> values[] = {
      {"DriveInitialTotal", c.DriveInitialTotal},
      {"ComparisonInitialTotal", c.ComparisonInitialTotal},
      {"DriveAnnualTotal", c.DriveAnnualTotal},
      {"ComparisonAnnualTotal", c.ComparisonAnnualTotal},
      {"InitialCostDifference", c.InitialCostDifference},
      {"OtherAnnualSavings", c.OtherAnnualSavings},
      {"EnergyCostSavings", c.EnergyCostSavings},
      {"IncentiveTotal", c.IncentiveTotal},
      {"PaybackYears", c.PaybackYears},
  };
  json.BeginObject();
  for (const auto& [key, value] : values) {
    json.Key(key);
    json.Number(value);
  }
  // The cumulative savings array and the comparison energy follow the scalar costs.
  json.Key("CumulativeSavings");
  NumberArray(json, c.CumulativeSavings);
  json.Key("ComparisonAnnualEnergy");
  json.Number(c.ComparisonAnnualEnergy);
  json.EndObject();
}

void DutyImport(JsonWriter& json, const DutyImportResult& d) {
  json.BeginObject();
  json.Key("rows");
  json.Integer(d.rows);
  json.Key("used_rows");
  json.Integer(d.usedRows);
  json.Key("ignored_rows");
  json.Integer(d.ignoredRows);
  json.Key("first_ignored_lines");
  IntegerArray(json, d.firstIgnoredLines);
  json.Key("gaps");
  json.Integer(d.gaps);
  json.Key("operating_hours");
  // Hours are only known when the data was timed, and are null otherwise.
  if (d.timed) json.Number(d.operatingHours);
  else json.Null();
  json.Key("covered_hours");
  if (d.timed) json.Number(d.coveredHours);
  else json.Null();
  json.Key("shares");
  IntegerArray(json, d.shares);
  json.EndObject();
}

}  // namespace

std::string CalcJson(const MainWindowState& state, const ScriptedUserInterface& ui,
                     const DutyImportResult* dutyImport) {
  JsonWriter json;
  json.BeginObject();
  json.Key("application");
  json.String(ApplicationText(state.record.Application));
  json.Key("page");
  // The active page of CalcPanel after the final step change.
  json.Integer(state.form.Pages("CalcPanel").ActivePage());
  json.Key("calcError");
  json.Bool(state.CalcError);
  json.Key("messages");
  Messages(json, ui);
  json.Key("curve");
  Curve(json, state);
  json.Key("duty");
  Duty(json, state.energy.Duty);
  // The key is left out entirely when no import is given.
  if (dutyImport != nullptr) {
    json.Key("duty_import");
    DutyImport(json, *dutyImport);
  }
  json.Key("results");
  Results(json, state);
  json.Key("costs");
  Costs(json, state.energy.Costs);
  json.Key("fields");
  json.BeginObject();
  // Field texts are written in the order ForEachField visits them.
  state.form.ForEachField([&](const std::string& name, const TextField& field) {
    json.Key(name);
    json.String(field.Text());
  });
  json.EndObject();
  json.Key("labels");
  json.BeginObject();
  // Labels are looked up by each name ResultLabelNames gives, and their captions are written.
  for (std::string_view name : ResultLabelNames()) {
    json.Key(name);
    json.String(state.form.LabelNamed(name).Caption());
  }
  json.EndObject();
  json.EndObject();
  return json.Text();
}

}  // namespace wattora
