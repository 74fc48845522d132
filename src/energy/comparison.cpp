/*
 * Maps a comparison choice to the stored result it stands for, and tells which choices carry a
 * design limit. The damper-or-valve choice depends on the application. SavingsComparison narrows
 * that mapping before passing the call on.
 */
#include "energy/comparison.h"

namespace wattora {

const SystemResult* ComparisonResult(const PowerResults& results, ApplicationKind application,
                                     ComparisonSystem system) {
  switch (system) {
    case ComparisonSystem::ConstantVolume: return &results.ConstantVolumeResult;
    case ComparisonSystem::Cycling: return &results.CyclingResult;
    case ComparisonSystem::DamperOrValve:
      return application == ApplicationKind::Pump ? &results.ThrottlingValveResult
                                                  : &results.OutletDamperResult;
    case ComparisonSystem::InletGuideVanes: return &results.InletGuideVaneResult;
    // FlowBypass falls through to the null return below.
    case ComparisonSystem::FlowBypass: break;
  }
  return nullptr;
}

const SystemResult* SavingsComparison(const PowerResults& results, ApplicationKind application,
                                      ComparisonSystem system) {
  // Null here even though ComparisonResult would hand back InletGuideVaneResult for this pair.
  if (application == ApplicationKind::Pump && system == ComparisonSystem::InletGuideVanes) {
    return nullptr;
  }
  return ComparisonResult(results, application, system);
}

bool HasLimitTest(ComparisonSystem system) {
  return system == ComparisonSystem::DamperOrValve || system == ComparisonSystem::InletGuideVanes;
}

}  // namespace wattora
