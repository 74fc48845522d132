/*
 * Reads the program options from the settings store into memory and writes single options back;
 * each write goes to the store first, then to the in-memory copy. LoadProgramOptions reads every
 * option in turn and clamps each index through ReadOptionIndex. It then derives the currency
 * symbol and notation from what it read and activates the language. Economics defaults are read
 * only for the values the store holds.
 */
#include "options/setup_settings.h"

#include <iterator>
#include <optional>
#include <string>

#include "analysis/number_notation.h"
#include "options/setup_choices.h"
#include "analysis/utf8.h"

namespace wattora {

using namespace setup_names;

// A stored value below 0 or of count or more reads as 0: with three notations, a stored 3 gives 0.
int ReadOptionIndex(const SettingsStore& store, std::string_view section, std::string_view name,
                    int count) {
  const int value = ReadInteger(store, section, name, 0);
  return (value >= 0 && value < count) ? value : 0;
}

void LoadProgramOptions(const SettingsStore& store, ProgramOptions& options, UnitSettings& units) {
  options.LogoFileName = ReadText(store, kReportSection, kLogoFile);
  options.ShowIntroduction = ReadBool(store, kProgramSection, kShowIntroduction, true);
  options.ShowSetupOverview = ReadBool(store, kProgramSection, kShowSetupOverview, true);
  options.ShowReportThumbnails = ReadBool(store, kProgramSection, kShowReportThumbnails, false);
  options.ReportAllSystemsPage = ReadBool(store, kProgramSection, kReportAllSystemsPage, false);
  // The two report blocks as the setup dialog would keep them, whatever the store holds.
  options.PreparedBy = CutReportBlockLines(ReadLines(store, kUserSection, kPreparedBy));
  options.CompanyInfo = CutReportBlockLines(ReadLines(store, kUserSection, kCompanyInfo));

  units.FanPressureUnit = ReadOptionIndex(store, kProgramSection, kFanPressureUnit, kFanPressureUnitCount);
  units.FanFlowUnit = ReadOptionIndex(store, kProgramSection, kFanFlowUnit, kFanFlowUnitCount);
  units.PumpPressureUnit = ReadOptionIndex(store, kProgramSection, kPumpPressureUnit, kPumpPressureUnitCount);
  units.PumpFlowUnit = ReadOptionIndex(store, kProgramSection, kPumpFlowUnit, kPumpFlowUnitCount);
  units.PowerUnit = ReadOptionIndex(store, kProgramSection, kPowerUnit, kPowerUnitCount);
  units.CurrencyChoice = ReadOptionIndex(store, kProgramSection, kCurrencyChoice, kCurrencyChoiceCount);

  // A missing custom symbol reads as "-"; the text is cut to kCustomCurrencyLength characters
  // before UpdateCurrencySymbol uses the units.
  const std::string custom = ReadText(store, kProgramSection, kCustomCurrency, "-");
  units.CustomCurrency = std::string(Utf8Prefix(custom, kCustomCurrencyLength));
  UpdateCurrencySymbol(units);

  // The clamped notation index is passed to ApplyNumberNotation rather than stored as read.
  ApplyNumberNotation(units, ReadOptionIndex(store, kProgramSection, kNumberNotation, kNumberNotationCount));
  options.LanguageIndex = ReadOptionIndex(store, kProgramSection, kLanguage, kLanguageCount);
  ApplyProgramLanguage(options.LanguageIndex);
  options.EconomicsDefaults = ReadEconomicsDefaults(store);
}

EconomicsSettings ReadEconomicsDefaults(const SettingsStore& store) {
  EconomicsSettings settings;
  for (std::size_t i = 0; i < std::size(kEconomicsKeys); ++i) {
    // A value absent from the economics section leaves that setting at its EconomicsSettings
    // default; a present one goes through SetEconomicsValue.
    if (const std::optional<std::string> text = store.Read(kEconomicsSection, kEconomicsNames[i])) {
      SetEconomicsValue(settings, kEconomicsKeys[i], *text);
    }
  }
  return settings;
}

void SaveEconomicsDefaults(SettingsStore& store, ProgramOptions& options, const EconomicsSettings& settings) {
  for (std::size_t i = 0; i < std::size(kEconomicsKeys); ++i) {
    // Every one of the four values is written, including those equal to the built-in defaults.
    WriteText(store, kEconomicsSection, kEconomicsNames[i], EconomicsValueText(settings, kEconomicsKeys[i]));
  }
  options.EconomicsDefaults = settings;
}

void SaveShowIntroduction(SettingsStore& store, ProgramOptions& options, bool show) {
  WriteBool(store, kProgramSection, kShowIntroduction, show);
  options.ShowIntroduction = show;
}

void SaveShowSetupOverview(SettingsStore& store, ProgramOptions& options, bool show) {
  WriteBool(store, kProgramSection, kShowSetupOverview, show);
  options.ShowSetupOverview = show;
}

void SaveReportAllSystemsPage(SettingsStore& store, ProgramOptions& options, bool print) {
  WriteBool(store, kProgramSection, kReportAllSystemsPage, print);
  options.ReportAllSystemsPage = print;
}

void ApplyProgramLanguage(int languageIndex) {
  // The language is set before its help file is selected.
  SetActiveLanguage(languageIndex);
  SelectHelpFile();
}

}  // namespace wattora
