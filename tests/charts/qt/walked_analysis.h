#pragma once
// A default fan or pump analysis walked as a user would: step 2 filled, the comparison chosen
// and the steps continued to the energy savings, so that every chart holds its data.

#include <stdexcept>
#include <string>

#include "app/events.h"
#include "charts/chart_fixtures.h"

namespace wattora::testing {

inline void Click(MainWindow& window, const std::string& name) {
  const std::string refused = Dispatch(window, ClickEvent(name));
  if (!refused.empty()) throw std::runtime_error(refused);
}

// From a filled step 2: the outlet dampers (or the throttling valve) as the comparison, then
// on to the energy savings step.
inline void WalkToEnergySavings(MainWindow& window) {
  Click(window, "R4");
  for (int step = 0; step < 4; ++step) Click(window, "CONTINUE");
}

struct WalkedAnalysis : StartedAnalysis {
  explicit WalkedAnalysis(ApplicationKind kind = ApplicationKind::Fan) : StartedAnalysis(kind) {
    WalkToEnergySavings(state);
    ui.Clear();
  }
  void Click(const std::string& name) { testing::Click(state, name); }
};

}  // namespace wattora::testing
