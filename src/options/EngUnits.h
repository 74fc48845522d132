#pragma once
// The program setup overview shown before a new analysis: the current units and currency,
// and whether to show it again.

#include <string>

#include "analysis/unit_settings.h"
#include "options/program_options.h"
#include "ui/user_interface.h"

namespace wattora {

SetupOverviewContent SetupOverviewFor(const UnitSettings& units, const ProgramOptions& options);

// Closing the overview keeps its check box in option "L9" whatever button closed it.
void CloseSetupOverview(ProgramOptions& options, const SetupOverviewContent& shown);

}  // namespace wattora
