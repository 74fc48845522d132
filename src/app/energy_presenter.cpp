/*
 * Runs the duty-cycle, power, energy, cost and savings calculations on state.energy and writes
 * their results into the form's labels. The views refreshed on every run (duty cycle, drive
 * results, cost totals) are kept in state.handlers and write through ShownNumber memos keyed by a
 * DisplaySettingsStamp. The comparison and savings labels are instead set directly with SetCaption
 * on each call. ShowSavingsAndPayback calls ComparisonClick for the checked button before
 * computing savings, so the comparison's annual energy in Costs and the SystemName caption are
 * current. Failures set CalcError or go to the report functions.
 */
#include "app/energy_presenter.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "analysis/display_memo.h"
#include "analysis/number_notation.h"
#include "app/calculation_failure.h"
#include "app/energy_inputs.h"
#include "app/limit_marks.h"
#include "charts/result_charts.h"
#include "energy/annual_energy.h"
#include "energy/comparison.h"
#include "energy/costs.h"
#include "energy/duty_cycle.h"
#include "energy/energy_labels.h"
#include "energy/power_at_flow.h"
#include "energy/result_text.h"
#include "ui/messages.h"
#include "ui/translation_table.h"
#include "analysis/utf8.h"

namespace wattora {
namespace {

// Sets the caption on every call, with no memo.
void ShowWholeNumber(Form& form, const UnitSettings& units, std::string_view label, double value) {
  form.SetCaption(label, WholeNumberText(units, value));
}

void ShowAmount(Form& form, const UnitSettings& units, std::string_view label, double amount) {
  form.SetCaption(label, AmountLabelText(units, amount));
}

// A ten-step table of a result: its input power in kW, its annual energy at each step.
void ShowStepPowers(Form& form, const UnitSettings& units, const StepLabels& labels,
                    const SystemResult& result) {
  // Row r of labels gets the value of row r; the power and energy tables use the same row order.
  for (int row = 0; row < kDutySteps; ++row) {
    ShowWholeNumber(form, units, labels[row], StepPowerKilowatts(result, row));
  }
}

void ShowStepEnergies(Form& form, const UnitSettings& units, const StepLabels& labels,
                      const SystemResult& result) {
  for (int row = 0; row < kDutySteps; ++row) {
    ShowWholeNumber(form, units, labels[row], StepEnergyOfRow(result, row));
  }
}

// --- Duty cycle ---

constexpr int kCompleteDutyTotal = 100;

// The duty-cycle labels, shown on every run.
struct DutyCycleView {
  // The share fields, step hours and step share labels are filled row by row from
  // kDutyShareFields, kStepHoursLabels and kStepShareLabels, so these three tables share one row
  // order.
  explicit DutyCycleView(MainWindowState& state)
      : dutyTotalLabel(state.form.LabelNamed("DUTYTOTAL")),
        dutyTotal(dutyTotalLabel),
        flowTotal(state.form.LabelNamed("SYSTEMFLOWTOTAL")),
        totalHoursLabel(state.form.LabelNamed("TOTHOURS")),
        totalHours(totalHoursLabel),
        totalHoursAgain(state.form.LabelNamed("TOTHOURS2")) {
    for (int row = 0; row < kDutySteps; ++row) {
      shareFields[row] = &state.form.Field(kDutyShareFields[row]);
      stepHours[row] = ShownNumber(state.form.LabelNamed(kStepHoursLabels[row]));
      stepShares[row] = &state.form.LabelNamed(kStepShareLabels[row]);
    }
  }

  DisplaySettingsStamp stamp;
  std::string text;
  std::array<const TextField*, kDutySteps> shareFields{};
  // Kept apart from dutyTotal so that ShowDutyTotal can also set its colour.
  Label& dutyTotalLabel;
  ShownNumber dutyTotal;
  ShownNumber flowTotal;
  Label& totalHoursLabel;
  ShownNumber totalHours;
  // Mirrors TOTHOURS: its caption is copied across, not formatted again.
  Label& totalHoursAgain;
  std::array<ShownNumber, kDutySteps> stepHours;
  std::array<Label*, kDutySteps> stepShares{};
};

void ShowDutyTotal(MainWindowState& state, DutyCycleView& view) {
  const UnitSettings& units = state.units;
  const DutyCycle& duty = state.energy.Duty;
  view.dutyTotal.Show(duty.DutyTotal, 0, view.stamp, view.text, [&](std::string& out) {
    AppendDisplayNumber(out, units, duty.DutyTotal, 0);
    out += " %";
  });
  // A total counts as complete only when it equals 100 exactly, so 99 or 100.5 gets the incomplete
  // colour. The colour is also kept in state.energy.DutyTotalColor.
  state.energy.DutyTotalColor = duty.DutyTotal == kCompleteDutyTotal ? kDutyTotalCompleteColor
                                                                     : kDutyTotalIncompleteColor;
  view.dutyTotalLabel.SetColor(state.energy.DutyTotalColor);
}

void ShowOperatingTime(MainWindowState& state, DutyCycleView& view, bool fullYear) {
  const UnitSettings& units = state.units;
  const DutyCycle& duty = state.energy.Duty;
  // SYSTEMFLOWTOTAL shows the same operating hours as TOTHOURS, but without a suffix.
  view.flowTotal.Show(duty.OperatingHours, 0, view.stamp, units, view.text);
  // The stamp moves with the language, so the suffix is looked up only when the text changes.
  view.totalHours.Show(duty.OperatingHours, fullYear, view.stamp, view.text, [&](std::string& out) {
    AppendDisplayNumber(out, units, duty.OperatingHours, 0);
    out += fullYear ? Translate(TextTable::MainWindow, TextSection::Captions, "HrsPerYear_Word")
                          .value_or(" Hrs/Year")
                    : Translate(TextTable::MainWindow, TextSection::Captions, "Hrs_Word")
                          .value_or(" Hrs");
  });
  // Copied after totalHours has been shown, so TOTHOURS2 carries the text just written.
  view.totalHoursAgain.SetCaption(view.totalHoursLabel.Caption());
  for (int row = 0; row < kDutySteps; ++row) {
    view.stepHours[row].Show(HoursAtStep(duty, DutyStepOfRow(row)), 0, view.stamp, units,
                             view.text);
    // Each step's share label shows the share text cut by Utf8Prefix to kShareTextLength, the same
    // limit the share reader uses.
    view.stepShares[row]->SetCaption(Utf8Prefix(view.shareFields[row]->Text(), kShareTextLength));
  }
}

// --- Power and annual energy ---

// The drive's step-5 table, shown on every run.
struct DriveResultsView {
  explicit DriveResultsView(MainWindowState& state)
      : annualEnergy(state.form.LabelNamed("DRIVETOTALKWHR")) {
    for (int row = 0; row < kDutySteps; ++row) {
      stepPowers[row] = ShownNumber(state.form.LabelNamed(kDrivePowerLabels[row]));
      stepEnergies[row] = ShownNumber(state.form.LabelNamed(kDriveEnergyLabels[row]));
    }
  }

  DisplaySettingsStamp stamp;
  std::string text;
  std::array<ShownNumber, kDutySteps> stepPowers;
  std::array<ShownNumber, kDutySteps> stepEnergies;
  ShownNumber annualEnergy;
};

// POWERD100 ... POWERD10, END100 ... END10 and DRIVETOTALKWHR.
void ShowDriveResults(MainWindowState& state) {
  DriveResultsView& view = state.handlers.Get<DriveResultsView>(state);
  // The stamp is updated before any Show, so a notation change redraws every label in the table.
  view.stamp.Update(state.units);
  const SystemResult& drive = state.energy.Results.DriveResult;
  for (int row = 0; row < kDutySteps; ++row) {
    view.stepPowers[row].Show(StepPowerKilowatts(drive, row), 0, view.stamp, state.units,
                              view.text);
    view.stepEnergies[row].Show(StepEnergyOfRow(drive, row), 0, view.stamp, state.units,
                                view.text);
  }
  view.annualEnergy.Show(drive.AnnualEnergy, 0, view.stamp, state.units, view.text);
}

// The flow loop on the form's inputs; the step hours are brought up to date first.
PowerRun RunPowerAtFlow(MainWindowState& state) {
  // Without an application nothing is computed, and the run counts as Completed.
  if (state.record.Application == ApplicationKind::None) return PowerRun::Completed;
  UpdateStepHours(state.energy.Duty);
  const SystemInputs inputs = ReadSystemInputs(state);
  // The curve model's shaft power is set from the inputs just read, before ComputePowerAtFlow uses
  // that model.
  state.curve.Model.ShaftPowerHP = inputs.ShaftPowerHP;
  return ComputePowerAtFlow(inputs, state.curve.Model, state.energy.Results);
}

// --- Costs ---

struct CostTotalsView {
  explicit CostTotalsView(MainWindowState& state) {
    for (int g = 0; g < kCostGroups; ++g) {
      totals[g] = ShownNumber(state.form.LabelNamed(kLabels[g]));
    }
  }
  static constexpr std::array<std::string_view, kCostGroups> kLabels = {
      "TOTAL_INI_COST_DRIVE", "TOTAL_INI_COST_COMPARE", "TOTAL_ANU_COST_DRIVE",
      "TOTAL_ANU_COST_COMPARE"};

  DisplaySettingsStamp stamp;
  std::string text;
  std::array<ShownNumber, kCostGroups> totals;
};

// Maps a comparison system to its hidden caption label. FlowBypass has no label and gives an empty
// view. DamperOrValve picks the throttling-valve label for pumps and the outlet-damper label for
// any other application.
std::string_view NameLabel(ApplicationKind application, ComparisonSystem system) {
  switch (system) {
    case ComparisonSystem::ConstantVolume: return kConstantVolumeNameLabel;
    case ComparisonSystem::Cycling: return kCyclingNameLabel;
    case ComparisonSystem::DamperOrValve:
      return application == ApplicationKind::Pump ? kThrottlingValveNameLabel
                                                  : kOutletDamperNameLabel;
    case ComparisonSystem::InletGuideVanes: return kInletGuideVaneNameLabel;
    case ComparisonSystem::FlowBypass: break;
  }
  return {};
}

// The comparison buttons in the order they are tested.
constexpr ComparisonSystem kComparisonOrder[] = {
    ComparisonSystem::ConstantVolume, ComparisonSystem::Cycling, ComparisonSystem::DamperOrValve,
    ComparisonSystem::InletGuideVanes};

// Paybacks of 0.01 years or less, and of more than 5 years, get fixed texts instead of a number.
constexpr double kImmediatePayback = 0.01;  // years
constexpr double kLongestShownPayback = 5;  // years
constexpr int kPaybackDecimals = 2;

std::string_view MainWindowText(std::string_view key) {
  return Message(TextTable::MainWindow, key);
}

// The same text in every number notation: "." as the decimal point, no grouping.
std::string PaybackText(double years) {
  // For example, 0.005 gives IDS_91 and 6 gives IDS_90. 1.5 gives "1.50 " followed by IDS_89, and
  // exactly 5 still shows as a number.
  if (years <= kImmediatePayback) return std::string(MainWindowText("IDS_91"));
  if (years > kLongestShownPayback) return std::string(MainWindowText("IDS_90"));
  char digits[32];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, years,
                                       std::chars_format::fixed, kPaybackDecimals);
  // If to_chars fails, the number part is empty and the text starts with the space.
  std::string text(digits, ec == std::errc() ? end : digits);
  text += ' ';
  text += MainWindowText("IDS_89");
  return text;
}

}  // namespace

// BadShares stops before any label is drawn. BadOperatingTime shows the duty total but leaves the
// operating-time labels as they were. Both set CalcError.
void ComputeDutyCycle(MainWindowState& state) {
  const DutyCycleRun run = ComputeDutyCycle(ReadDutyCycleInputs(state), state.energy.Duty);
  if (run.outcome == DutyCycleRun::BadShares) {
    state.CalcError = true;
    return;
  }
  DutyCycleView& view = state.handlers.Get<DutyCycleView>(state);
  view.stamp.Update(state.units);
  ShowDutyTotal(state, view);
  if (run.outcome == DutyCycleRun::BadOperatingTime) {
    state.CalcError = true;
    return;
  }
  ShowOperatingTime(state, view, run.FullYear);
}

// The duty charts are drawn even when ComputeDutyCycle has set CalcError.
void RefreshDutyCycle(MainWindowState& state) {
  ComputeDutyCycle(state);
  DrawDutyCharts(state);
}

void ComputePowerAtFlow(MainWindowState& state) {
  // Every run result, Completed included, is passed to ReportPowerFailure.
  ReportPowerFailure(state, RunPowerAtFlow(state));
}

// Returns false at the first stage that fails. The limit marks and the drive table are shown only
// when both power and annual energy succeed.
bool ComputePowerAndEnergy(MainWindowState& state) {
  const PowerRun run = RunPowerAtFlow(state);
  if (run != PowerRun::Completed) {
    ReportPowerFailure(state, run);
    return false;
  }
  if (!ComputeAnnualEnergy(state.energy.Results, state.record.Application, state.energy.Duty,
                           ReadElectricityCost(state))) {
    ReportArithmeticFailure(state);
    return false;
  }
  ShowDriveLimitMarks(state);
  ShowDriveResults(state);
  return true;
}

void ComputeCostTotals(MainWindowState& state) {
  CostTotalsView& view = state.handlers.Get<CostTotalsView>(state);
  view.stamp.Update(state.units);
  const CostValues& costs = state.energy.Costs;
  // ComputeCostTotals returns how many group totals it stored, and only groups 0 to stored-1 are
  // shown. They are read from state.energy.Costs through kCostGroupTotals after the computation.
  const int stored = ComputeCostTotals(ReadCostInputs(state), state.energy.Costs);
  for (int g = 0; g < stored; ++g) {
    const double total = costs.*kCostGroupTotals[g];
    view.totals[g].Show(total, 0, view.stamp, view.text, [&](std::string& out) {
      AppendAmountLabelText(out, state.units, total);
    });
  }
}

void ComparisonClick(MainWindowState& state, ComparisonSystem system) {
  const ApplicationKind application = state.record.Application;
  const SystemResult* result = ComparisonResult(state.energy.Results, application, system);
  // If there is no result for this application and system, every comparison label stays as it was.
  if (!result) return;
  Form& form = state.form;
  const std::string_view label = NameLabel(application, system);
  // Uses the translated caption if there is one, and otherwise the English caption that the hidden
  // name label carries.
  form.SetCaption("SystemName", Translate(TextTable::MainWindow, TextSection::Captions, label)
                                    .value_or(form.LabelNamed(label).Caption()));
  // Constant volume and cycling have no design limit: marks left by another system go.
  ShowComparisonLimitMarks(state, HasLimitTest(system) ? result : nullptr);
  ShowStepPowers(form, state.units, kComparisonPowerLabels, *result);
  ShowStepEnergies(form, state.units, kComparisonEnergyLabels, *result);
  ShowWholeNumber(form, state.units, "COMPARETOTALKWHR", result->AnnualEnergy);
  // Kept in Costs next to the values shown, so later cost steps see the comparison last clicked.
  state.energy.Costs.ComparisonAnnualEnergy = result->AnnualEnergy;
  ShowAmount(form, state.units, "ENERGYCOSTCOMPARE", result->AnnualEnergyCost);
}

void ShowComparison(MainWindowState& state, ComparisonSystem system) {
  ComparisonClick(state, system);
  // The result is looked up again, and charts are drawn only when one exists.
  if (const SystemResult* result =
          ComparisonResult(state.energy.Results, state.record.Application, system)) {
    DrawComparisonCharts(state, *result);
  }
}

std::optional<ComparisonSystem> CheckedComparison(const Form& form) {
  // The first checked button in kComparisonOrder wins, so FlowBypass is never returned.
  for (const ComparisonSystem& system : kComparisonOrder) {
    if (form.Checked(ComparisonButton(system))) return system;
  }
  return std::nullopt;
}

void ShowSavingsAndPayback(MainWindowState& state) {
  Form& form = state.form;
  const UnitSettings& units = state.units;
  const CostValues& costs = state.energy.Costs;
  const SystemResult& drive = state.energy.Results.DriveResult;

  const std::optional<ComparisonSystem> checked = CheckedComparison(form);
  // Refreshing the checked comparison first updates SystemName and ComparisonAnnualEnergy before
  // the savings are computed and before SystemName is copied below.
  if (checked) ComparisonClick(state, *checked);

  const SavingsInputs inputs = ReadSavingsInputs(state);
  // With no button checked, the savings are computed with a null comparison.
  const SystemResult* comparison =
      checked ? SavingsComparison(state.energy.Results, state.record.Application, *checked)
              : nullptr;
  ComputeSavingsAndPayback(inputs, drive, comparison, state.energy.Costs);

  form.SetCaption("SystemCompareLabel2", form.LabelNamed("SystemName").Caption());
  ShowWholeNumber(form, units, "DRIVETOTALKWHR", drive.AnnualEnergy);
  ShowAmount(form, units, "ENERGYCOSTDRIVE", drive.AnnualEnergyCost);
  ShowAmount(form, units, "OTHERCOSTCOMPARE", costs.ComparisonAnnualTotal);
  ShowAmount(form, units, "INITCOSTCOMPARE", costs.ComparisonInitialTotal);
  ShowAmount(form, units, "OTHERCOSTDRIVE", costs.DriveAnnualTotal);
  ShowAmount(form, units, "INITCOSTDRIVE", costs.DriveInitialTotal);
  ShowAmount(form, units, "DRIVEPR", inputs.DriveCost);
  // The extra initial cost is derived here from the inputs and costs, not read from a stored
  // total.
  ShowAmount(form, units, "INITIALCOSTSAVINGS", ExtraInitialCost(inputs, costs));
  ShowAmount(form, units, "ANNUALCOSTSAVINGS", costs.OtherAnnualSavings);
  ShowAmount(form, units, "ENERGYCOSTSAVINGS", costs.EnergyCostSavings);
  ShowAmount(form, units, "UTILITYINCENTIVE", costs.IncentiveTotal);
  form.SetCaption("PAYBACKLABEL", PaybackText(costs.PaybackYears));
}

void ShowSavingsAndPaybackCharts(MainWindowState& state) {
  ShowSavingsAndPayback(state);
  // The checked button is read again after ShowSavingsAndPayback to decide whether comparison
  // charts are drawn.
  if (const std::optional<ComparisonSystem> checked = CheckedComparison(state.form)) {
    if (const SystemResult* result =
            ComparisonResult(state.energy.Results, state.record.Application, *checked)) {
      DrawComparisonCharts(state, *result);
    }
  }
  // The payback chart is drawn whether or not any comparison is checked.
  DrawPaybackChart(state);
}

// Only delegates to the record's RebuildMemos.
void RebuildTextLists(MainWindowState& state) { state.record.RebuildMemos(); }

}  // namespace wattora
