#pragma once
// Step 2's four panels: the system data, the duty cycle, the advanced curve and its zoomed
// graph. They share one area of the page, and exactly one of them is visible at a time.

#include <array>
#include <string_view>

#include "ui/form.h"

namespace wattora {

inline constexpr std::string_view kSystemDataPanel = "Step2";
inline constexpr std::string_view kDutyCyclePanel = "DutyCyclePanel";
inline constexpr std::string_view kAdvancedPanel = "FanAdvanced";
inline constexpr std::string_view kZoomedGraphPanel = "ADVANCEDGRAPH";
inline constexpr std::array<std::string_view, 4> kStep2Panels = {kSystemDataPanel, kDutyCyclePanel,
                                                                 kAdvancedPanel, kZoomedGraphPanel};

// Shows the named panel and hides the other three.
void ShowStep2Panel(Form& form, std::string_view panel);
// The advanced curve is being edited: its panel or its zoomed graph is shown.
bool AdvancedCurveShown(const Form& form);

}  // namespace wattora
