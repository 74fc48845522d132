#pragma once
// What the setup dialog shows and edits, apart from any toolkit: the choices taken from the
// options in memory, which of them may be changed, the page buttons, and saving them in the
// store's order.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/unit_settings.h"
#include "energy/economics.h"
#include "options/program_options.h"
#include "options/settings_store.h"
#include "options/setup_settings.h"

namespace wattora {

// The dialog's pages in order; "&Help" opens the same topic on each.
enum class SetupPage { Preferences, ReportLayout, EngineeringUnits, Currency, UnitNotation, Economics };
inline constexpr int kSetupPageCount = 6;
inline constexpr std::string_view kSetupHelpTopic = "Program_Setup";

// "&Next Page" on the last page goes to the first, "&Previous Page" on the first to the last.
int NextSetupPage(int page);
int PreviousSetupPage(int page);

// The report's company address and "Prepared by" blocks: at most this many characters
// (a line break counts as one); a longer block is cut at its end.
inline constexpr std::size_t kReportBlockMaxLength = 240;
std::string_view CutReportBlock(std::string_view text);
// The same for a block kept as lines.
std::vector<std::string> CutReportBlockLines(std::vector<std::string> lines);

// Groups of exclusive choices; a choice is named after its group's prefix and its index
// plus one in three digits ("FF006" is fan flow index 5).
enum class ChoiceGroup { FanPressure, FanFlow, PumpPressure, PumpFlow, Power, Currency, Notation };
inline constexpr std::array<ChoiceGroup, 7> kChoiceGroups = {
    ChoiceGroup::FanPressure, ChoiceGroup::FanFlow, ChoiceGroup::PumpPressure, ChoiceGroup::PumpFlow,
    ChoiceGroup::Power,       ChoiceGroup::Currency, ChoiceGroup::Notation};
int ChoiceCount(ChoiceGroup group);
std::string ChoiceName(ChoiceGroup group, int index);
inline constexpr int kUserDefinedCurrency = 3;
inline constexpr int kNoChoice = -1;

struct SetupChoices {
  bool ShowIntroduction = true;       // L8
  bool ShowSetupOverview = true;      // L9
  bool ShowReportThumbnails = false;  // RE1
  int LanguageIndex = 0;              // LanguageCombo
  std::string LogoFileName;           // LOGOFILEN
  std::string CompanyInfo;            // CompanyInfo, lines separated by "\n"
  std::string PreparedBy;             // PRBY
  std::string CustomCurrency;         // CURRCUSTOM
  // The economics defaults as their fields show them (SETECOYEARS, SETECODISCOUNT,
  // SETECOESCALATION, SETECOCO2), in the order of kEconomicsKeys and the number notation.
  std::array<std::string, std::size(kEconomicsKeys)> EconomicsTexts;
  // The selected index of each group, kNoChoice when none is selected.
  std::array<int, kChoiceGroups.size()> Selected{};

  int& Choice(ChoiceGroup group) { return Selected[static_cast<std::size_t>(group)]; }
  int Choice(ChoiceGroup group) const { return Selected[static_cast<std::size_t>(group)]; }
};

// The dialog's controls as it is shown: the switches, units, currency and notation from
// memory, the two text blocks and the language read again from the store.
SetupChoices SetupChoicesToShow(const ProgramOptions& options, const UnitSettings& units,
                                const SettingsStore& store);

struct SetupEnabling {
  bool UnitChoices = true;     // language list, unit, power, currency and notation choices
  bool CustomCurrency = true;  // CURRCUSTOM
};
// While an analysis is active nothing that changes the units, the currency, the notation or
// the language may be changed; CURRCUSTOM only with the user-defined currency.
SetupEnabling SetupEnablingFor(bool analysisActive, int currencyChoice);

// "&Save and Exit": writes every option in the store's order and takes it into memory. The
// economics fields are read as leaving them reads them; their keys are written only when the
// defaults change, so that a store that never had them keeps none.
void SaveSetupChoices(SettingsStore& store, const SetupChoices& choices, ProgramOptions& options,
                      UnitSettings& units);

// A text block as the multi-line text edit shows it ("\n" between lines) and as lines; the
// two are exact inverses, so that a block survives any number of saves unchanged.
std::string JoinBlockLines(const std::vector<std::string>& lines);
std::vector<std::string> SplitBlockLines(std::string_view text);

}  // namespace wattora
