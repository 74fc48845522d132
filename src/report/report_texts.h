#pragma once
// The texts of the report in the active language: its own captions from the report's
// translation table, and the captions of other windows that it copies.

#include <string_view>

namespace wattora {

// A caption of the report's design, by the name of its block ("ReportTitle").
std::string_view ReportCaption(std::string_view name);
// A caption of the main window, by the name of its label ("A120Caption" is "Design Head:").
std::string_view MainWindowCaption(std::string_view name);
// A caption of the setup dialog ("PreparedByLabel" is "Prepared by:").
std::string_view SetupCaption(std::string_view name);

}  // namespace wattora
