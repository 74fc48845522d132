/*
 * Reads the power, duty-cycle, cost and savings inputs from the form. Every reader except
 * ReadSavingsInputs gets its own field struct from state.handlers. It updates that struct's stamp
 * from state.units before reading, so each FieldNumber inside sees the current notation.
 * ReadSavingsInputs instead parses the field texts on every call. Power is converted with
 * ToCalculation, and percentages are divided into fractions.
 */
#include "app/energy_inputs.h"

#include <array>
#include <string>
#include <string_view>

#include "analysis/display_memo.h"
#include "analysis/number_notation.h"
#include "analysis/unit_settings.h"

namespace wattora {
namespace {

// Turns entered percentages into fractions, so 90 becomes 0.9.
constexpr double kPercent = 100;

struct SystemFields {
  explicit SystemFields(MainWindowState& state)
      : shaftPower(state.form.Field("A122")),
        motorPower(state.form.Field("A105")),
        motorEfficiency(state.form.Field("A106")),
        driveEfficiency(state.form.Field("A107")),
        horizontal(state.form.ChoiceNamed("HORIZ")) {}

  DisplaySettingsStamp stamp;
  FieldNumber shaftPower;
  FieldNumber motorPower;
  FieldNumber motorEfficiency;
  FieldNumber driveEfficiency;
  const Choice& horizontal;
};

struct DutyCycleFields {
  explicit DutyCycleFields(MainWindowState& state)
      : dutyCyclePanel(state.form.PanelNamed("DutyCyclePanel")),
        hours(state.form.Field("A101")),
        hoursOnPanel(state.form.Field("A101A")),
        weeks(state.form.Field("A103")),
        weeksOnPanel(state.form.Field("A103A")),
        days(state.form.Field("A102")),
        daysOnPanel(state.form.Field("A102A")) {
    // Shares are built with kShareTextLength, so only the first five characters of each share text
    // are read.
    for (int row = 0; row < kDutySteps; ++row) {
      shares[row] = FieldNumber(state.form.Field(kDutyShareFields[row]), kShareTextLength);
    }
  }

  DisplaySettingsStamp stamp;
  std::array<FieldNumber, kDutySteps> shares;
  const Panel& dutyCyclePanel;
  // Hours and weeks are plain TextField references because WholeNumberField reads them; days keeps
  // a FieldNumber and the current notation.
  const TextField& hours;
  const TextField& hoursOnPanel;
  const TextField& weeks;
  const TextField& weeksOnPanel;
  FieldNumber days;
  FieldNumber daysOnPanel;
};

// Empty text gives 0 and text that ReadPlainNumber rejects gives nullopt, so callers can tell a
// blank field from an unreadable one.
std::optional<double> WholeNumberField(const TextField& field) {
  double value = 0;
  const std::string& text = field.Text();
  if (!text.empty() && !ReadPlainNumber(text, value)) return std::nullopt;
  return value;
}

struct ElectricityCostField {
  explicit ElectricityCostField(MainWindowState& state) : cost(state.form.Field("A104")) {}
  DisplaySettingsStamp stamp;
  FieldNumber cost;
};

// Groups three and four have four fields each. The empty names only pad them to kMostCostItems,
// and the loops over a group stop at kCostItemsInGroup[g].
constexpr std::array<std::array<std::string_view, kMostCostItems>, kCostGroups> kCostFields = {{
    {"A126", "A127", "A128", "A129", "A130"},
    {"A131", "A132", "A133", "A134", "A135"},
    {"A136", "A137", "A138", "A139", ""},
    {"A140", "A141", "A142", "A143", ""},
}};

struct CostFields {
  explicit CostFields(MainWindowState& state) {
    for (int g = 0; g < kCostGroups; ++g) {
      for (int item = 0; item < kCostItemsInGroup[g]; ++item) {
        items[g][item] = FieldNumber(state.form.Field(kCostFields[g][item]));
      }
    }
  }
  DisplaySettingsStamp stamp;
  std::array<std::array<FieldNumber, kMostCostItems>, kCostGroups> items;
};

}  // namespace

SystemInputs ReadSystemInputs(MainWindowState& state) {
  SystemFields& fields = state.handlers.Get<SystemFields>(state);
  fields.stamp.Update(state.units);
  auto value = [&](FieldNumber& field) { return field.Value(state.units, fields.stamp); };
  // Power fields hold display units, and ToCalculation converts the parsed value into calculation
  // units.
  auto horsepower = [&](FieldNumber& field) {
    return ToCalculation(state.units, UnitKind::Power, value(field));
  };
  SystemInputs in;
  in.Application = state.record.Application;
  in.ShaftPowerHP = horsepower(fields.shaftPower);
  in.MotorPowerHP = horsepower(fields.motorPower);
  in.MotorEfficiency = value(fields.motorEfficiency) / kPercent;
  in.DriveEfficiency = value(fields.driveEfficiency) / kPercent;
  // The surge pressure comes from state, not from any field.
  in.SurgePressure = state.SurgePressure;
  in.HorizontalCurve = fields.horizontal.Checked();
  return in;
}

DutyCycleInputs ReadDutyCycleInputs(MainWindowState& state) {
  DutyCycleFields& fields = state.handlers.Get<DutyCycleFields>(state);
  fields.stamp.Update(state.units);
  DutyCycleInputs in;
  for (int row = 0; row < kDutySteps; ++row) {
    // Rows follow the order of the share fields, and DutyStepOfRow gives each row's index in
    // Shares.
    in.Shares[DutyStepOfRow(row)] = fields.shares[row].Value(state.units, fields.stamp);
  }
  // The panel's visibility at call time picks which set of hours, weeks and days fields is read;
  // the other set is ignored.
  const bool onDutyCyclePanel = fields.dutyCyclePanel.Visible();
  in.HoursPerDay = WholeNumberField(onDutyCyclePanel ? fields.hoursOnPanel : fields.hours);
  in.WeeksPerYear = WholeNumberField(onDutyCyclePanel ? fields.weeksOnPanel : fields.weeks);
  in.DaysPerWeek =
      (onDutyCyclePanel ? fields.daysOnPanel : fields.days).Value(state.units, fields.stamp);
  return in;
}

double ReadElectricityCost(MainWindowState& state) {
  ElectricityCostField& field = state.handlers.Get<ElectricityCostField>(state);
  field.stamp.Update(state.units);
  return field.cost.Value(state.units, field.stamp);
}

CostInputs ReadCostInputs(MainWindowState& state) {
  CostFields& fields = state.handlers.Get<CostFields>(state);
  fields.stamp.Update(state.units);
  CostInputs in;
  for (int g = 0; g < kCostGroups; ++g) {
    for (int item = 0; item < kCostItemsInGroup[g]; ++item) {
      in.Items[g][item] = fields.items[g][item].Value(state.units, fields.stamp);
    }
  }
  return in;
}

SavingsInputs ReadSavingsInputs(const MainWindowState& state) {
  // There is no stamp or memo here: each call parses the current text with the current notation.
  auto value = [&](std::string_view field) {
    return ParseDisplayNumber(state.units, state.form.Text(field));
  };
  SavingsInputs in;
  in.DriveCost = value("A109");
  in.IncentiveRate = value("A108");
  // The incentive rate is per HP of motor power, also when power is entered in kW.
  in.MotorPowerHP = ToCalculation(state.units, UnitKind::Power, value("A105"));
  return in;
}

}  // namespace wattora
