#include "app/systems_comparison.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "analysis/number_notation.h"
#include "app/energy_inputs.h"
#include "app/energy_presenter.h"
#include "energy/result_text.h"
#include "session/field_binding.h"
#include "ui/messages.h"
#include "ui/translation_table.h"

namespace wattora {

const EconomicsSettings& EconomicsOf(const MainWindowState& state) {
  return state.economics ? *state.economics : state.options.EconomicsDefaults;
}

SystemsComparison CompareAllSystems(const MainWindowState& state) {
  return CompareAllSystems(state.record.Application, state.energy.Results, ReadSavingsInputs(state),
                           state.energy.Costs, CheckedComparison(state.form), EconomicsOf(state));
}

std::string BaselineCaption(const MainWindowState& state, BaselineSystem system) {
  const std::string_view label = BaselineNameLabel(system);
  return std::string(Translate(TextTable::MainWindow, TextSection::Captions, label)
                         .value_or(state.form.LabelNamed(label).Caption()));
}

}  // namespace wattora

namespace wattora {
namespace {

constexpr std::string_view kNoFigure = "-";

std::string OptionalText(const UnitSettings& units, const std::optional<double>& value, int decimals,
                         std::string_view unit) {
  if (!value) return std::string(kNoFigure);
  return FormatDisplayNumber(units, *value, decimals) + std::string(unit);
}

std::pair<double, double> LimitsOf(EconomicsKey key) {
  switch (key) {
    case EconomicsKey::Years: return {kMinEconomicsYears, kMaxEconomicsYears};
    case EconomicsKey::Discount: return {kMinDiscountPercent, kMaxDiscountPercent};
    case EconomicsKey::Escalation: return {kMinEscalationPercent, kMaxEscalationPercent};
    case EconomicsKey::Co2: return {kMinCo2KgPerKwh, kMaxCo2KgPerKwh};
  }
  return {0, 0};
}

std::string Caption(std::string_view key, std::string_view fallback) {
  return std::string(Translate(TextTable::MainWindow, TextSection::Captions, key).value_or(fallback));
}

}  // namespace

std::string EconomicsFieldText(const MainWindowState& state, EconomicsKey key) {
  for (const EconomicsField& field : kEconomicsFields) {
    if (field.Key == key) return FormatDisplayNumber(state.units, EconomicsValue(EconomicsOf(state), key), field.Decimals);
  }
  return {};
}

bool FilterEconomicsKey(const UnitSettings& units, EconomicsKey key, std::string_view typed) {
  const bool signedRate = key == EconomicsKey::Discount || key == EconomicsKey::Escalation;
  return FilterNumericKey(units, typed) || (signedRate && typed == "-");
}

std::string LeaveEconomicsField(MainWindowState& state, EconomicsKey key, std::string_view text) {
  const auto [low, high] = LimitsOf(key);
  double value = ParseDisplayNumber(state.units, text);
  if (!(value >= low && value <= high)) {
    state.ui.Beep();
    value = value > high ? high : low;
  }
  if (key == EconomicsKey::Years) value = std::round(value);
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  EconomicsSettings settings = EconomicsOf(state);
  const std::string problem = SetEconomicsValue(settings, key, std::string_view(buffer, written.ptr - buffer));
  if (problem.empty() && (!state.economics || *state.economics != settings)) {
    state.economics = settings;
    state.record.Modified = true;
  }
  return EconomicsFieldText(state, key);
}

std::vector<ComparisonRow> ComparisonRows(const MainWindowState& state,
                                          const SystemsComparison& comparison) {
  const UnitSettings& units = state.units;
  std::vector<ComparisonRow> rows;
  ComparisonRow& drive = rows.emplace_back();
  drive.Drive = true;
  drive.AnnualEnergyCost = comparison.DriveAnnualEnergyCost;
  drive.Cells = {Caption("DriveSystemCaption", "Drive System"), WholeNumberText(units, comparison.DriveAnnualKwh),
                 AmountLabelText(units, comparison.DriveAnnualEnergyCost)};
  drive.Cells.resize(kComparisonColumns);
  const std::string years = " " + std::string(Message(TextTable::MainWindow, "IDS_89"));
  for (const BaselineComparison& baseline : comparison.Baselines) {
    const BaselineEconomics& e = baseline.Economics;
    ComparisonRow& row = rows.emplace_back();
    row.Selected = baseline.Selected;
    row.AnnualEnergyCost = baseline.AnnualEnergyCost;
    row.Cells = {BaselineCaption(state, baseline.System),
                 WholeNumberText(units, baseline.AnnualKwh),
                 AmountLabelText(units, baseline.AnnualEnergyCost),
                 WholeNumberText(units, e.KwhSavings),
                 AmountLabelText(units, e.EnergyCostSavings),
                 OptionalText(units, e.PaybackYears, 2, years),
                 AmountLabelText(units, e.Npv),
                 OptionalText(units, e.IrrPercent, 2, " %"),
                 FormatDisplayNumber(units, e.Co2SavingsT, 2),
                 FormatDisplayNumber(units, e.LifetimeCo2SavingsT, 1)};
  }
  return rows;
}

}  // namespace wattora
