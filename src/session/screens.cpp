/*
 * Switches the main window between its stacked screens by setting each one's visibility, and opens
 * the steps screen at its first step page.
 */
#include "session/screens.h"

namespace wattora {

void ShowScreen(Form& form, Screen screen) {
  form.SetVisible("MainMenuScreen", screen == Screen::MainMenu);
  form.SetVisible("GuideScreen", screen == Screen::Guide);
  form.SetVisible("GraphsScreen", false);
  form.SetVisible("StepsScreen", screen == Screen::Steps);
}

void ShowStepsScreen(Form& form) {
  ShowScreen(form, Screen::Steps);
  form.Pages("CalcPanel").SetVisible(true);  // hidden while a graph page was open
  form.Pages("CalcPanel").SetActivePage(0);
}

}  // namespace wattora
