#pragma once
// The screens of the main window, stacked in one place: one of them shows at a time.

#include "ui/form.h"

namespace wattora {

enum class Screen { MainMenu, Guide, Steps };

// Shows `screen` and hides the others (the graphs screen included; a graph page is opened
// from the steps screen by charts/graph_page.h).
void ShowScreen(Form& form, Screen screen);

// The steps screen on its first step page, as after starting an analysis.
void ShowStepsScreen(Form& form);

}  // namespace wattora
