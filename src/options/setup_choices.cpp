/*
 * Turns the options and unit settings in memory into the setup dialog's choices and back.
 * SetupChoicesToShow fills a SetupChoices from memory and the store, SetupEnablingFor decides
 * which controls may change, and SaveSetupChoices writes each choice to the store and then into
 * memory. Each exclusive-choice group is described once in a table: its name prefix, how many
 * choices it has, and its store name. ChoiceCount, ChoiceName and the save loop all read that
 * table. An index outside a group's range shows as no selection but saves as 0. The block helpers
 * convert the report's text blocks between one newline-separated string and lines, and cut them to
 * the report's length.
 */
#include "options/setup_choices.h"

#include "analysis/number_notation.h"
#include "options/economics_entry.h"
#include "options/setup_settings.h"
#include "analysis/utf8.h"

namespace wattora {

using namespace setup_names;

namespace {

// One row of the group table: the prefix of its choice names, how many choices it has, and the
// value name it is saved under in the program section.
struct GroupDefinition {
  std::string_view prefix;
  int count;
  std::string_view storeName;
};

// Looks a group up by its enum value, so the rows must stay in the order of ChoiceGroup and
// kChoiceGroups.
const GroupDefinition& Definition(ChoiceGroup group) {
  static const std::array<GroupDefinition, kChoiceGroups.size()> definitions = {{
      {"FP", kFanPressureUnitCount, kFanPressureUnit},
      {"FF", kFanFlowUnitCount, kFanFlowUnit},
      {"PP", kPumpPressureUnitCount, kPumpPressureUnit},
      {"PF", kPumpFlowUnitCount, kPumpFlowUnit},
      {"PW", kPowerUnitCount, kPowerUnit},
      {"CUR", kCurrencyChoiceCount, kCurrencyChoice},
      {"U", kNumberNotationCount, kNumberNotation},
  }};
  return definitions[static_cast<std::size_t>(group)];
}

// For display, an index outside 0 .. count - 1 becomes kNoChoice, so no choice appears selected;
// with two power units, a stored power unit 2 shows none.
int ShownChoice(ChoiceGroup group, int value) {
  return (value >= 0 && value < ChoiceCount(group)) ? value : kNoChoice;
}

// For saving, a selection that is kNoChoice or out of range is written as 0, the group's first
// choice.
int SavedChoice(const SetupChoices& choices, ChoiceGroup group) {
  const int value = choices.Choice(group);
  return (value >= 0 && value < ChoiceCount(group)) ? value : 0;
}

}  // namespace

// With six pages, 5 goes to 0 and 2 goes to 3; an index below 0 also goes to 0.
int NextSetupPage(int page) { return page + 1 >= kSetupPageCount || page < 0 ? 0 : page + 1; }

// Page 0 goes to 5 and page 3 goes to 2; an index of 6 or more also goes to the last page.
int PreviousSetupPage(int page) {
  return page <= 0 || page >= kSetupPageCount ? kSetupPageCount - 1 : page - 1;
}

int ChoiceCount(ChoiceGroup group) { return Definition(group).count; }

std::string ChoiceName(ChoiceGroup group, int index) {
  const std::string number = std::to_string(index + 1);
  // Pads index plus one with zeros to three digits after the prefix, so currency index 0 gives
  // "CUR001".
  return std::string(Definition(group).prefix) + std::string(3 - number.size(), '0') + number;
}

SetupChoices SetupChoicesToShow(const ProgramOptions& options, const UnitSettings& units,
                                const SettingsStore& store) {
  SetupChoices choices;
  choices.ShowIntroduction = options.ShowIntroduction;
  choices.ShowSetupOverview = options.ShowSetupOverview;
  choices.ShowReportThumbnails = options.ShowReportThumbnails;
  choices.Choice(ChoiceGroup::FanPressure) = ShownChoice(ChoiceGroup::FanPressure, units.FanPressureUnit);
  choices.Choice(ChoiceGroup::FanFlow) = ShownChoice(ChoiceGroup::FanFlow, units.FanFlowUnit);
  choices.Choice(ChoiceGroup::PumpPressure) = ShownChoice(ChoiceGroup::PumpPressure, units.PumpPressureUnit);
  choices.Choice(ChoiceGroup::PumpFlow) = ShownChoice(ChoiceGroup::PumpFlow, units.PumpFlowUnit);
  choices.Choice(ChoiceGroup::Power) = ShownChoice(ChoiceGroup::Power, units.PowerUnit);
  choices.Choice(ChoiceGroup::Currency) = ShownChoice(ChoiceGroup::Currency, units.CurrencyChoice);
  // An unknown notation shows as "Automatic".
  const int notation = ShownChoice(ChoiceGroup::Notation, units.NumberNotation);
  choices.Choice(ChoiceGroup::Notation) = notation == kNoChoice ? 0 : notation;
  // The symbol field keeps the stored symbol under the fixed currencies too, so that saving
  // them does not wipe it.
  const std::string_view custom =
      units.CurrencyChoice == kUserDefinedCurrency ? units.CurrencySymbol : units.CustomCurrency;
  choices.CustomCurrency = std::string(Utf8Prefix(custom, kCustomCurrencyLength));
  choices.LogoFileName = options.LogoFileName;
  // JoinBlockLines puts "\n" between the stored lines for the multi-line edit; an empty list shows
  // as an empty text.
  choices.PreparedBy = JoinBlockLines(ReadLines(store, kUserSection, kPreparedBy));
  choices.CompanyInfo = JoinBlockLines(ReadLines(store, kUserSection, kCompanyInfo));
  choices.LanguageIndex = ReadOptionIndex(store, kProgramSection, kLanguage, kLanguageCount);
  for (std::size_t i = 0; i < std::size(kEconomicsKeys); ++i) {
    // Each field shows the default as EconomicsDisplayText formats it in the current units; the
    // index i ties each text to its key for SaveSetupChoices.
    choices.EconomicsTexts[i] = EconomicsDisplayText(units, options.EconomicsDefaults, kEconomicsKeys[i]);
  }
  return choices;
}

SetupEnabling SetupEnablingFor(bool analysisActive, int currencyChoice) {
  SetupEnabling enabling;
  enabling.UnitChoices = !analysisActive;
  enabling.CustomCurrency = !analysisActive && currencyChoice == kUserDefinedCurrency;
  return enabling;
}

void SaveSetupChoices(SettingsStore& store, const SetupChoices& choices, ProgramOptions& options,
                      UnitSettings& units) {
  // A copy of the units before any change below; the economics texts are parsed with it after
  // units has taken the new notation.
  const UnitSettings typedIn = units;
  WriteText(store, kReportSection, kLogoFile, choices.LogoFileName);
  options.LogoFileName = choices.LogoFileName;

  options.PreparedBy = SplitBlockLines(choices.PreparedBy);
  options.CompanyInfo = SplitBlockLines(choices.CompanyInfo);
  WriteLines(store, kUserSection, kPreparedBy, options.PreparedBy);
  WriteLines(store, kUserSection, kCompanyInfo, options.CompanyInfo);

  WriteBool(store, kProgramSection, kShowIntroduction, choices.ShowIntroduction);
  WriteBool(store, kProgramSection, kShowSetupOverview, choices.ShowSetupOverview);
  WriteBool(store, kProgramSection, kShowReportThumbnails, choices.ShowReportThumbnails);
  options.ShowIntroduction = choices.ShowIntroduction;
  options.ShowSetupOverview = choices.ShowSetupOverview;
  options.ShowReportThumbnails = choices.ShowReportThumbnails;

  const std::array<std::pair<ChoiceGroup, int*>, 6> unitGroups = {{
      {ChoiceGroup::FanPressure, &units.FanPressureUnit},
      {ChoiceGroup::FanFlow, &units.FanFlowUnit},
      {ChoiceGroup::PumpPressure, &units.PumpPressureUnit},
      {ChoiceGroup::PumpFlow, &units.PumpFlowUnit},
      {ChoiceGroup::Power, &units.PowerUnit},
      {ChoiceGroup::Currency, &units.CurrencyChoice},
  }};
  // Each unit and the currency choice goes into memory and into the store under its group's store
  // name, with out-of-range selections saved as 0.
  for (const auto& [group, field] : unitGroups) {
    *field = SavedChoice(choices, group);
    WriteInteger(store, kProgramSection, Definition(group).storeName, *field);
  }

  WriteText(store, kProgramSection, kCustomCurrency, choices.CustomCurrency);
  // The store gets the text as the dialog holds it, while memory keeps at most
  // kCustomCurrencyLength characters; UpdateCurrencySymbol then runs on the updated units.
  units.CustomCurrency = std::string(Utf8Prefix(choices.CustomCurrency, kCustomCurrencyLength));
  UpdateCurrencySymbol(units);

  const int notation = SavedChoice(choices, ChoiceGroup::Notation);
  WriteInteger(store, kProgramSection, kNumberNotation, notation);
  ApplyNumberNotation(units, notation);

  // A language index outside 0 .. kLanguageCount - 1 is saved and applied as 0.
  const int language =
      choices.LanguageIndex >= 0 && choices.LanguageIndex < kLanguageCount ? choices.LanguageIndex : 0;
  WriteInteger(store, kProgramSection, kLanguage, language);
  options.LanguageIndex = language;
  ApplyProgramLanguage(language);

  // Read in the notation the fields were typed in, before the new notation applies; a field
  // still showing its value keeps it unrounded.
  EconomicsSettings economics = options.EconomicsDefaults;
  for (std::size_t i = 0; i < std::size(kEconomicsKeys); ++i) {
    const EconomicsKey key = kEconomicsKeys[i];
    if (choices.EconomicsTexts[i] == EconomicsDisplayText(typedIn, options.EconomicsDefaults, key)) continue;
    EnterEconomicsText(typedIn, key, choices.EconomicsTexts[i], economics);
  }
  // All four economics values are written through SaveEconomicsDefaults, which also updates
  // options, and only when at least one of them differs.
  if (economics != options.EconomicsDefaults) SaveEconomicsDefaults(store, options, economics);
}

std::string JoinBlockLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

std::vector<std::string> SplitBlockLines(std::string_view text) {
  std::vector<std::string> lines;
  // An empty text gives no lines rather than one empty line. "a\r\nb\n" gives "a", "b" and "",
  // with a trailing "\r" dropped from each line.
  if (text.empty()) return lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

std::string_view CutReportBlock(std::string_view text) {
  return Utf8Prefix(text, kReportBlockMaxLength);
}

std::vector<std::string> CutReportBlockLines(std::vector<std::string> lines) {
  const std::string text = JoinBlockLines(lines);
  // Only a block over the limit is rebuilt. Three lines of 100 characters join to 302, are cut to
  // 240, and split into lines of 100, 100 and 38 characters.
  if (Utf8Length(text) <= kReportBlockMaxLength) return lines;
  return SplitBlockLines(CutReportBlock(text));
}

}  // namespace wattora
