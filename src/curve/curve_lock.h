#pragma once
// The flow lock of the advanced curve data: LOCKA144 keeps the design efficiency, LOCKA149
// the design flow.

#include <string_view>

#include "session/main_window_state.h"

namespace wattora {

// A click on "LOCKA144" or "LOCKA149" (already selected): the design-point repair for
// LOCKA149 and the enabled state of A144 and A149. Neither rebuilds the curve.
void LockClick(MainWindowState& state, std::string_view lock);

}  // namespace wattora
