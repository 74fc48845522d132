#pragma once
// wattora-cli compare: runs an analysis headless like calc and prints the drive against every
// conventional system of the application, with lifetime economics and CO2, as one JSON object.

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "app/cli/calc_command.h"
#include "session/main_window_state.h"

namespace wattora {

// The arguments of calc plus "--economics KEY=VALUE" (years, discount, escalation, co2), each
// checked as it is read; nullopt (with the reason on err) when anything is wrong.
std::optional<CalcRequest> ParseCompareRequest(std::span<const std::string_view> args,
                                               std::ostream& err);

// The JSON object of the comparison of the analysis as it stands.
std::string CompareJson(const MainWindowState& state);

// Exit status as calc: 0 when the step change completed, 1 when it ended early or FILE cannot
// be read, 2 for wrong arguments (a bad economics value or key among them; nothing is written).
int RunCompareCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace wattora
