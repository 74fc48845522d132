/*
 * Switches Step 2's shared area to one panel by setting visibility, and reports whether the
 * advanced curve is in view.
 */
#include "session/step2_panels.h"

namespace wattora {

void ShowStep2Panel(Form& form, std::string_view panel) {
  for (std::string_view each : kStep2Panels) form.SetVisible(each, each == panel);
}

bool AdvancedCurveShown(const Form& form) {
  return form.Visible(kAdvancedPanel) || form.Visible(kZoomedGraphPanel);
}

}  // namespace wattora
