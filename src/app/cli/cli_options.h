#pragma once
// Program options given on the command line by their setup keys.

#include <string>
#include <string_view>

#include "analysis/unit_settings.h"
#include "options/program_options.h"

namespace wattora {

// Applies KEY=VALUE ("FPU", "FFU", "PPU", "PFU", "PWU", "CRU", "CCT", "NTU", "LANGUAGE", and
// the report's "LOGOFN", "CPINFO", "PREP", "RE1" and "RECMP"; the two text blocks take one line per
// line of the value); returns an empty text, or what is wrong.
std::string ApplyCliOption(UnitSettings& units, ProgramOptions& options, std::string_view key,
                           std::string_view value);

}  // namespace wattora
