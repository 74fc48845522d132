#pragma once
// The help file of the active language, in the program's folder, and the topics the help
// commands open.

#include <string>
#include <string_view>

namespace wattora {

// "KRAWT32G.HLP" for language index 1 and "KRAWT32.HLP" otherwise.
std::string_view HelpFileFor(int languageIndex);

// Makes the help file follow the active language (see translation_table.h).
void SelectHelpFile();
// The file SelectHelpFile chose last ("KRAWT32.HLP" before the first call).
std::string_view HelpFileName();

// The topic of the report step, which the export dialog's help button opens too.
inline constexpr std::string_view kReportStepHelpTopic = "Step_7";

}  // namespace wattora
