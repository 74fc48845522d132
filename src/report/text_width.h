#pragma once
// How wide a text of the report is in the report's font (the metrics of the classic
// sans-serif office font), without a toolkit: what a spreadsheet column must hold.

#include <string_view>

namespace wattora {

// The advance width of a UTF-8 text in design units, for a font `fontHeight` design units
// high. Characters outside Latin-1 and the euro sign count as wide as an em.
double ReportTextWidth(std::string_view text, double fontHeight, bool bold);

}  // namespace wattora
