#pragma once
// Program options besides the units: the start-up screens, the language, the report's
// company data, and the main window's own values from the settings store.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "energy/economics.h"

namespace wattora {

inline constexpr std::size_t kRecentCount = 4;

struct ProgramOptions {
  bool ShowIntroduction = true;       // "L8"
  bool ShowSetupOverview = true;      // "L9"
  bool ShowReportThumbnails = false;  // "RE1"
  // "RECMP": the report's page "Comparison of All Systems" after its other pages.
  bool ReportAllSystemsPage = false;
  int LanguageIndex = 0;              // "LANGUAGE": 0 English, 1 German
  std::string LogoFileName;           // "CUSTOMREP"/"LOGOFN": the logo of report block 1
  std::vector<std::string> CompanyInfo;  // "USER"/"CPINFO": report block 2, one entry a line
  std::vector<std::string> PreparedBy;   // "USER"/"PREP": report block 4
  bool FirstRun = true;           // "PRG"/"MC" of the main window's key
  // "FHIS"/"H1" to "H4": the recent analyses, slot 1 (the most recent) first. The "Reopen"
  // menu REOPEN1 shows them as its items HIS1 to HIS4.
  std::array<std::string, kRecentCount> RecentSlots;
  // The lifetime economics of an analysis that has none of its own.
  EconomicsSettings EconomicsDefaults;
};

}  // namespace wattora
