/*
 * Shows the chosen comparison system on the energy page. ComparisonClick maps the choice to a
 * result and a name label, then sets the SystemName caption and redraws or clears the limit marks.
 * It then fills the step powers, step energies, annual energy and cost from that result, and
 * records the annual energy in the shared cost values. NameLabel and HasLimitTest follow the same
 * switch as ComparisonResult, so the caption and the marks belong to the same system as the
 * numbers.
 */
#include "energy/comparison_display.h"

#include "ui/translation_table.h"
#include "energy/costs.h"
#include "energy/energy_labels.h"
#include "energy/limit_marks.h"
#include "energy/result_text.h"

namespace wattora {
namespace {

// Returns an empty label for FlowBypass; ComparisonClick never asks for it, because
// ComparisonResult is null for that choice.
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

bool HasLimitTest(ComparisonSystem system) {
  return system == ComparisonSystem::DamperOrValve || system == ComparisonSystem::InletGuideVanes;
}

}  // namespace

const SystemResult* ComparisonResult(const PowerResults& results, ApplicationKind application,
                                     ComparisonSystem system) {
  switch (system) {
    case ComparisonSystem::ConstantVolume: return &results.ConstantVolumeResult;
    case ComparisonSystem::Cycling: return &results.CyclingResult;
    case ComparisonSystem::DamperOrValve:
      return application == ApplicationKind::Pump ? &results.ThrottlingValveResult
                                                  : &results.OutletDamperResult;
    case ComparisonSystem::InletGuideVanes: return &results.InletGuideVaneResult;
    case ComparisonSystem::FlowBypass: break;
  }
  return nullptr;
}

void ComparisonClick(MainWindowState& state, ComparisonSystem system) {
  const ApplicationKind application = state.record.Application;
  const SystemResult* result = ComparisonResult(state.energy.Results, application, system);
  // A choice with no result (FlowBypass) leaves the whole form untouched.
  if (!result) return;
  Form& form = state.form;
  const std::string_view label = NameLabel(application, system);
  // The translated caption wins; when no translation exists, the label's own current caption is
  // copied.
  form.SetCaption("SystemName", Translate(TextTable::MainWindow, TextSection::Captions, label)
                                    .value_or(form.LabelNamed(label).Caption()));
  // Constant volume and cycling have no design limit: marks left by another system go.
  ShowComparisonLimitMarks(state, HasLimitTest(system) ? result : nullptr);
  ShowStepPowers(form, state.units, kComparisonPowerLabels, *result);
  ShowStepEnergies(form, state.units, kComparisonEnergyLabels, *result);
  ShowWholeNumber(form, state.units, "COMPARETOTALKWHR", result->AnnualEnergy);
  // Kept in the shared cost values as well as shown in COMPARETOTALKWHR.
  state.energy.Costs.ComparisonAnnualEnergy = result->AnnualEnergy;
  ShowAmount(form, state.units, "ENERGYCOSTCOMPARE", result->AnnualEnergyCost);
}

}  // namespace wattora
