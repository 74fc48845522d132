#pragma once
// The result each comparison choice stands for.

#include "analysis/analysis_record.h"
#include "energy/system_result.h"

namespace wattora {

// The result a comparison button stands for: R4 is the throttling valve in a pump analysis
// and the outlet dampers otherwise, R5 the inlet guide vanes; none for R3.
const SystemResult* ComparisonResult(const PowerResults& results, ApplicationKind application,
                                     ComparisonSystem system);

// The result whose energy cost the drive saves: as ComparisonResult, but a pump has no inlet
// guide vanes.
const SystemResult* SavingsComparison(const PowerResults& results, ApplicationKind application,
                                      ComparisonSystem system);

// Outlet dampers, throttling valve and inlet guide vanes have a design limit; constant volume
// and cycling have none.
bool HasLimitTest(ComparisonSystem system);

}  // namespace wattora
