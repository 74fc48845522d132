/*
 * Adds the energy result labels to the form. Every name from ResultLabelNames becomes a label, and
 * the ones listed in the drive or comparison mark tables start with the kMarkClear caption. The
 * legend and the system-name labels are then added hidden with their English captions, which other
 * code can read back as fallbacks.
 */
#include "app/energy_components.h"

#include "energy/energy_labels.h"
#include "app/limit_marks.h"
#include "energy/result_catalog.h"

namespace wattora {
namespace {

struct CaptionLabel {
  std::string_view name;
  std::string_view caption;
};

constexpr CaptionLabel kCaptionLabels[] = {
    {kDesignLimitsLegendLabel, " * = System Design Limits"},
    {kConstantVolumeNameLabel, "Constant Volume System"},
    {kCyclingNameLabel, "Cycling System"},
    {kOutletDamperNameLabel, "Outlet Damper System"},
    {kThrottlingValveNameLabel, "Throttling Valve System"},
    {kInletGuideVaneNameLabel, "Inlet Guide Vane System"},
};

// A linear search through both mark tables that stops at the first match.
bool IsMarkLabel(std::string_view name) {
  for (const StepLabels* table : {&kDriveMarkLabels, &kComparisonMarkLabels}) {
    for (std::string_view mark : *table) {
      if (mark == name) return true;
    }
  }
  return false;
}

}  // namespace

void AddEnergyComponents(Form& form) {
  for (std::string_view name : ResultLabelNames()) {
    form.AddLabel(std::string(name), IsMarkLabel(name) ? kMarkClear : std::string_view());
  }
  for (const CaptionLabel& label : kCaptionLabels) {
    form.AddLabel(std::string(label.name), label.caption).SetVisible(false);
  }
}

}  // namespace wattora
