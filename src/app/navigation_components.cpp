/*
 * Registers the main window's screens, page controls and panels on the form, each with whether it
 * starts visible.
 */
#include "app/navigation_components.h"

#include <string>

#include "session/step2_panels.h"

namespace wattora {

void AddNavigationComponents(Form& form) {
  form.AddPanel("MainMenuScreen", true);
  form.AddPanel("GuideScreen", false);
  form.AddPanel("StepsScreen", false);
  form.AddPanel("GraphsScreen", false);
  form.AddPageControl("CalcPanel", kStepPageCount);
  // Of the step 2 panels only the system data panel starts visible.
  for (std::string_view panel : kStep2Panels) form.AddPanel(std::string(panel), panel == kSystemDataPanel);
  form.AddPanel("GraphPanel", false);
  form.AddPanel("Step6Panel", true);
  form.AddPageControl("GraphControl", kGraphPageCount);
}


}  // namespace wattora
