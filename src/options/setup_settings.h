#pragma once
// The program options in the setup key of the settings store (kSetupSettingsKey): units,
// currency, number notation, language, the start-up switches and the report's company data.

#include <string_view>

#include "analysis/unit_settings.h"
#include "options/program_options.h"
#include "options/settings_store.h"
#include "ui/help_file.h"
#include "ui/translation_table.h"

namespace wattora {

inline constexpr int kLanguageCount = 2;  // English, German
inline constexpr int kCurrencyChoiceCount = 4;
inline constexpr int kNumberNotationCount = 3;
inline constexpr int kPowerUnitCount = 2;
// Characters of the user-defined currency symbol that count.
inline constexpr std::size_t kCustomCurrencyLength = 4;

// At start-up: every option with its default where the store lacks it; an integer outside
// its range reads as 0. Sets the currency symbol and the number separators.
void LoadProgramOptions(const SettingsStore& store, ProgramOptions& options, UnitSettings& units);

// The introduction screen's own "Show introduction screen" box and the setup overview's
// check box write their option at once.
void SaveShowIntroduction(SettingsStore& store, ProgramOptions& options, bool show);
void SaveShowSetupOverview(SettingsStore& store, ProgramOptions& options, bool show);
// The report step's "Comparison of All Systems" box writes its option at once.
void SaveReportAllSystemsPage(SettingsStore& store, ProgramOptions& options, bool print);

// The economics defaults of analyses without economics of their own: each value of the
// store within its limits, the built-in default otherwise.
EconomicsSettings ReadEconomicsDefaults(const SettingsStore& store);
// Writes the four values and takes them into memory.
void SaveEconomicsDefaults(SettingsStore& store, ProgramOptions& options, const EconomicsSettings& settings);

// Makes the language index the program's active language and selects its help file; runs
// whenever the options are loaded or saved.
void ApplyProgramLanguage(int languageIndex);

// Reads an integer option; a missing value, text that is not an integer and a value outside
// 0 .. count - 1 all read as 0.
int ReadOptionIndex(const SettingsStore& store, std::string_view section, std::string_view name,
                    int count);

namespace setup_names {
inline constexpr std::string_view kReportSection = "CUSTOMREP";
inline constexpr std::string_view kLogoFile = "LOGOFN";
inline constexpr std::string_view kUserSection = "USER";
inline constexpr std::string_view kPreparedBy = "PREP";
inline constexpr std::string_view kCompanyInfo = "CPINFO";
inline constexpr std::string_view kProgramSection = "PROGRAM";
inline constexpr std::string_view kShowIntroduction = "L8";
inline constexpr std::string_view kShowSetupOverview = "L9";
inline constexpr std::string_view kShowReportThumbnails = "RE1";
inline constexpr std::string_view kReportAllSystemsPage = "RECMP";
inline constexpr std::string_view kFanPressureUnit = "FPU";
inline constexpr std::string_view kFanFlowUnit = "FFU";
inline constexpr std::string_view kPumpPressureUnit = "PPU";
inline constexpr std::string_view kPumpFlowUnit = "PFU";
inline constexpr std::string_view kPowerUnit = "PWU";
inline constexpr std::string_view kCurrencyChoice = "CRU";
inline constexpr std::string_view kCustomCurrency = "CCT";
inline constexpr std::string_view kNumberNotation = "NTU";
inline constexpr std::string_view kLanguage = "LANGUAGE";
inline constexpr std::string_view kEconomicsSection = "ECONOMICS";
// The value names of kEconomicsSection, in the order of kEconomicsKeys.
inline constexpr std::string_view kEconomicsNames[] = {"YEARS", "DISCOUNT", "ESCALATION", "CO2"};
}  // namespace setup_names

}  // namespace wattora
