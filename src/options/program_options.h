#pragma once
// Program options besides the units: the start-up screens, the language, the report's
// company data, and the main window's own values from the settings store.

#include <string>
#include <vector>

#include "files/recent_analyses.h"

namespace wattora {

struct ProgramOptions {
  bool ShowIntroduction = true;       // "L8"
  bool ShowSetupOverview = true;      // "L9"
  bool ShowReportThumbnails = false;  // "RE1"
  int LanguageIndex = 0;              // "LANGUAGE": 0 English, 1 German
  std::string LogoFileName;           // "CUSTOMREP"/"LOGOFN": the logo of report block 1
  std::vector<std::string> CompanyInfo;  // "USER"/"CPINFO": report block 2, one entry a line
  std::vector<std::string> PreparedBy;   // "USER"/"PREP": report block 4
  bool FirstRun = true;           // "PRG"/"MC" of the main window's key
  RecentAnalyses Recent;          // "FHIS"/"H1" to "H4" and the "Reopen" menu
};

}  // namespace wattora
