/*
 * Builds the comparison of the drive against every conventional system from the last recalculation
 * and formats it for the comparison window and the report. EconomicsOf chooses between the
 * analysis's own economics and the program defaults. LeaveEconomicsField gives the analysis its
 * own copy when a field is left. ComparisonRows turns a SystemsComparison into display rows with
 * the drive first. AllSystemsPageOf combines those rows with a one-line economics summary and the
 * chart caption.
 */
#include "app/systems_comparison.h"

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
  // Without its own economics, the returned reference points into state.options.
  return state.economics ? *state.economics : state.options.EconomicsDefaults;
}

SystemsComparison CompareAllSystems(const MainWindowState& state) {
  // The selected system is taken from the comparison choice currently checked on the form.
  return CompareAllSystems(state.record.Application, state.energy.Results, ReadSavingsInputs(state),
                           state.energy.Costs, CheckedComparison(state.form), EconomicsOf(state));
}

std::string BaselineCaption(const MainWindowState& state, BaselineSystem system) {
  const std::string_view label = BaselineNameLabel(system);
  // The translation table is tried first; otherwise the caption of the form label with the same
  // name is used.
  return std::string(Translate(TextTable::MainWindow, TextSection::Captions, label)
                         .value_or(state.form.LabelNamed(label).Caption()));
}

}  // namespace wattora

namespace wattora {
namespace {

constexpr std::string_view kNoFigure = "-";

// A missing value shows "-". The unit is appended as given, so callers pass a leading space, as in
// " %".
std::string OptionalText(const UnitSettings& units, const std::optional<double>& value, int decimals,
                         std::string_view unit) {
  if (!value) return std::string(kNoFigure);
  return FormatDisplayNumber(units, *value, decimals) + std::string(unit);
}

std::string Caption(std::string_view key, std::string_view fallback) {
  return std::string(Translate(TextTable::MainWindow, TextSection::Captions, key).value_or(fallback));
}

}  // namespace

std::string EconomicsFieldText(const MainWindowState& state, EconomicsKey key) {
  return EconomicsDisplayText(state.units, EconomicsOf(state), key);
}

std::string LeaveEconomicsField(MainWindowState& state, EconomicsKey key, std::string_view text) {
  EconomicsSettings settings = EconomicsOf(state);
  // EnterEconomicsText clamps the text into settings and reports through Outside whether clamping
  // happened, which triggers the beep.
  const EconomicsEntry entry = EnterEconomicsText(state.units, key, text, settings);
  if (entry.Outside) state.ui.Beep();
  // An analysis without its own economics always receives a copy here and is marked modified, even
  // when the value entered equals the default.
  if (!state.economics || *state.economics != settings) {
    state.economics = settings;
    state.record.Modified = true;
  }
  return entry.Text;
}

std::vector<ComparisonRow> ComparisonRows(const MainWindowState& state,
                                          const SystemsComparison& comparison) {
  const UnitSettings& units = state.units;
  std::vector<ComparisonRow> rows;
  // The drive row gets three cells and is padded with empty strings to kComparisonColumns, so
  // every row has the same number of cells.
  ComparisonRow& drive = rows.emplace_back();
  drive.Drive = true;
  drive.AnnualEnergyCost = comparison.DriveAnnualEnergyCost;
  drive.Cells = {Caption("DriveSystemCaption", "Drive System"), WholeNumberText(units, comparison.DriveAnnualKwh),
                 AmountLabelText(units, comparison.DriveAnnualEnergyCost)};
  drive.Cells.resize(kComparisonColumns);
  // The payback unit is the IDS_89 message with a leading space.
  const std::string years = " " + std::string(Message(TextTable::MainWindow, "IDS_89"));
  // One row follows per baseline, in the order of comparison.Baselines.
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

// Asks for keys CompareCol0 to CompareCol9; an untranslated key shows the key itself.
std::vector<std::string> ComparisonHeaders() {
  std::vector<std::string> headers;
  for (std::size_t column = 0; column < kComparisonColumns; ++column) {
    const std::string key = "CompareCol" + std::to_string(column);
    headers.push_back(Caption(key, key));
  }
  return headers;
}

AllSystemsPage AllSystemsPageOf(const MainWindowState& state) {
  AllSystemsPage page;
  const SystemsComparison comparison = CompareAllSystems(state);
  for (ComparisonRow& row : ComparisonRows(state, comparison)) {
    // A row is highlighted when it is the drive or the selected system. The chart cost field is
    // not carried into the page.
    page.rows.push_back({std::move(row.Cells), row.Drive || row.Selected});
  }
  page.chartTitle = Caption("CompareCol2", "Annual Energy Cost");
  // "Lifetime: 15 years   Discount rate: 5.00 % a year   ..." as the window's inputs read.
  for (const EconomicsField& field : kEconomicsFields) {
    const std::string name(field.Name);
    if (!page.economics.empty()) page.economics += "   ";
    page.economics += Caption(name + "Caption", name) + " " + EconomicsFieldText(state, field.Key) + " " +
                      Caption(name + "Unit", "");
  }
  return page;
}

}  // namespace wattora
