/*
 * Tests the setup dialog's model. SetupChoicesToShow builds what the dialog shows from program
 * options, unit settings and text blocks held in the store, and SetupEnablingFor and the page
 * helpers decide what can be edited and how pages cycle. SaveSetupChoices writes the options to
 * the store in a fixed order and takes them back into the options and units, so a later show
 * returns what was chosen. Typed economics texts are clamped to their limits, and text blocks
 * round-trip between stored lines and edit text.
 */
#include "options/setup_choices.h"

#include <gtest/gtest.h>

#include <utility>

#include "analysis/number_notation.h"
#include "options/economics_entry.h"
#include "options/memory_settings_store.h"

namespace wattora {
namespace {

// Keeps the order in which values are written.
class RecordingStore : public MemorySettingsStore {
 public:
  // Logs each key as section/name before passing the write on to the base store, so every call is
  // recorded, repeated keys included.
  void Write(std::string_view section, std::string_view name, std::string_view text) override {
    order.push_back(std::string(section) + "/" + std::string(name));
    MemorySettingsStore::Write(section, name, text);
  }
  // Keys in the order Write was called.
  std::vector<std::string> order;
};

TEST(SetupChoices, ShownFromMemoryWithTextBlocksAndLanguageFromTheStore) {
  ProgramOptions options;
  options.ShowIntroduction = false;
  options.ShowReportThumbnails = true;
  options.LogoFileName = "/srv/logo.png";
  options.CompanyInfo = {"kept in memory, not shown"};
  options.LanguageIndex = 0;
  UnitSettings units;
  units.FanPressureUnit = 2;
  units.FanFlowUnit = 5;
  units.PumpPressureUnit = 9;  // not a choice of the group: nothing selected
  units.PumpFlowUnit = 3;
  units.PowerUnit = 1;
  units.CurrencyChoice = 3;
  units.CustomCurrency = "CHF";
  units.CurrencySymbol = "SFr.";
  units.NumberNotation = 7;
  MemorySettingsStore store;
  // The shown text blocks come from the store rather than from the options. Stored CR LF line ends
  // become plain newlines, and the trailing break is dropped.
  store.Write("USER", "CPINFO", "Acme\r\nMain St\r\n");
  store.Write("USER", "PREP", "J. Doe\r\n");
  // The stored language 1 wins over LanguageIndex 0 in the options.
  store.Write("PROGRAM", "LANGUAGE", "1");

  const SetupChoices shown = SetupChoicesToShow(options, units, store);
  EXPECT_FALSE(shown.ShowIntroduction);
  EXPECT_TRUE(shown.ShowSetupOverview);
  EXPECT_TRUE(shown.ShowReportThumbnails);
  EXPECT_EQ(shown.LogoFileName, "/srv/logo.png");
  EXPECT_EQ(shown.CompanyInfo, "Acme\nMain St");
  EXPECT_EQ(shown.PreparedBy, "J. Doe");
  EXPECT_EQ(shown.LanguageIndex, 1);
  EXPECT_EQ(shown.Choice(ChoiceGroup::FanPressure), 2);
  EXPECT_EQ(shown.Choice(ChoiceGroup::FanFlow), 5);
  // Index 5 of the fan flow group names itself FF006, so these codes count from one.
  EXPECT_EQ(ChoiceName(ChoiceGroup::FanFlow, shown.Choice(ChoiceGroup::FanFlow)), "FF006");
  EXPECT_EQ(shown.Choice(ChoiceGroup::PumpPressure), kNoChoice);
  EXPECT_EQ(shown.Choice(ChoiceGroup::PumpFlow), 3);
  EXPECT_EQ(shown.Choice(ChoiceGroup::Power), 1);
  EXPECT_EQ(shown.Choice(ChoiceGroup::Currency), 3);
  EXPECT_EQ(shown.CustomCurrency, "SFr.");  // the symbol in force under the user-defined currency
  EXPECT_EQ(shown.Choice(ChoiceGroup::Notation), 0);  // unknown: "Automatic"

  // Under a fixed currency the field keeps the stored symbol.
  units.CurrencyChoice = 1;
  EXPECT_EQ(SetupChoicesToShow(options, units, store).CustomCurrency, "CHF");
}

TEST(SetupChoices, WhatMayBeChanged) {
  struct Case {
    bool active;
    int currency;
    bool units;
    bool custom;
  };
  // Unit groups can be changed only while no analysis is active. The custom-currency field can be
  // changed only then and only under currency choice 3, so an active analysis locks both whatever
  // the currency.
  for (const Case c : {Case{false, 0, true, false}, Case{false, 2, true, false}, Case{false, 3, true, true},
                       Case{true, 0, false, false}, Case{true, 3, false, false}}) {
    const SetupEnabling enabling = SetupEnablingFor(c.active, c.currency);
    EXPECT_EQ(enabling.UnitChoices, c.units) << c.active << " " << c.currency;
    EXPECT_EQ(enabling.CustomCurrency, c.custom) << c.active << " " << c.currency;
  }
}

TEST(SetupChoices, PageButtonsWrapAround) {
  // Six pages, 0 to 5: next from 5 wraps to 0, and previous from 0 wraps to 5.
  const std::pair<int, int> nextCases[] = {{0, 1}, {4, 5}, {5, 0}};
  for (auto [page, next] : nextCases) EXPECT_EQ(NextSetupPage(page), next) << page;
  const std::pair<int, int> previousCases[] = {{0, 5}, {1, 0}, {5, 4}};
  for (auto [page, previous] : previousCases) EXPECT_EQ(PreviousSetupPage(page), previous) << page;
}

TEST(SaveSetupChoices, WritesEveryOptionInOrderAndTakesItIntoMemory) {
  SetupChoices choices;
  choices.ShowIntroduction = false;
  choices.ShowSetupOverview = true;
  choices.ShowReportThumbnails = true;
  choices.LanguageIndex = 1;
  choices.LogoFileName = "/srv/logo.png";
  choices.CompanyInfo = "Acme\n\nMain St";
  choices.PreparedBy = "J. Doe\n";
  choices.CustomCurrency = "CHF";
  choices.Choice(ChoiceGroup::FanPressure) = 4;
  choices.Choice(ChoiceGroup::FanFlow) = 3;
  choices.Choice(ChoiceGroup::PumpPressure) = 2;
  choices.Choice(ChoiceGroup::PumpFlow) = kNoChoice;  // saved as 0
  choices.Choice(ChoiceGroup::Power) = 1;
  choices.Choice(ChoiceGroup::Currency) = 3;
  choices.Choice(ChoiceGroup::Notation) = 2;

  RecordingStore store;
  ProgramOptions options;
  UnitSettings units;
  units.PumpFlowUnit = 4;
  // The economics fields as shown: unchanged, so none of their keys is written.
  choices.EconomicsTexts = SetupChoicesToShow(options, units, store).EconomicsTexts;
  SaveSetupChoices(store, choices, options, units);

  // Write order: logo, prepared-by and company blocks first, then the three switches, the unit
  // choices, the custom currency text, the notation, and the language last. No economics key
  // appears because the shown texts were passed back unchanged.
  EXPECT_EQ(store.order,
            (std::vector<std::string>{"CUSTOMREP/LOGOFN", "USER/PREP", "USER/CPINFO", "PROGRAM/L8",
                                      "PROGRAM/L9", "PROGRAM/RE1", "PROGRAM/FPU", "PROGRAM/FFU",
                                      "PROGRAM/PPU", "PROGRAM/PFU", "PROGRAM/PWU", "PROGRAM/CRU",
                                      "PROGRAM/CCT", "PROGRAM/NTU", "PROGRAM/LANGUAGE"}));
  // "J. Doe\n" splits into "J. Doe" and an empty line, each closed by CR LF, which gives the
  // doubled terminator. The pump flow kNoChoice is written as 0.
  const std::pair<const char*, const char*> written[] = {
      {"LOGOFN", "/srv/logo.png"}, {"PREP", "J. Doe\r\n\r\n"}, {"CPINFO", "Acme\r\n\r\nMain St\r\n"},
      {"L8", "0"}, {"L9", "1"}, {"RE1", "1"}, {"FPU", "4"}, {"FFU", "3"}, {"PPU", "2"}, {"PFU", "0"},
      {"PWU", "1"}, {"CRU", "3"}, {"CCT", "CHF"}, {"NTU", "2"}, {"LANGUAGE", "1"}};
  for (auto [name, text] : written) {
    // Logo in CUSTOMREP, the two text blocks in USER, every other key in PROGRAM.
    const char* section = std::string_view(name) == "LOGOFN" ? "CUSTOMREP"
                          : (std::string_view(name) == "PREP" || std::string_view(name) == "CPINFO") ? "USER"
                                                                                                   : "PROGRAM";
    EXPECT_EQ(store.Read(section, name), text) << name;
  }

  EXPECT_FALSE(options.ShowIntroduction);
  EXPECT_TRUE(options.ShowReportThumbnails);
  EXPECT_EQ(options.LanguageIndex, 1);
  EXPECT_EQ(options.LogoFileName, "/srv/logo.png");
  EXPECT_EQ(options.CompanyInfo, (std::vector<std::string>{"Acme", "", "Main St"}));
  // Captions follow the saved indexes: fan pressure 4, fan flow 3, pump pressure 2, power 1. Pump
  // flow is now 0, from kNoChoice, replacing the 4 set before saving.
  EXPECT_EQ(UnitCaption(units, UnitKind::FanPressure), "mBar");
  EXPECT_EQ(UnitCaption(units, UnitKind::FanFlow), "l/s");
  EXPECT_EQ(UnitCaption(units, UnitKind::PumpHead), "m wg");
  EXPECT_EQ(UnitCaption(units, UnitKind::PumpFlow), "GPM");
  EXPECT_EQ(UnitCaption(units, UnitKind::Power), "kW");
  // Currency 3 takes its symbol from the custom field. Notation 2 puts a comma before decimals and
  // a period between thousands.
  EXPECT_EQ(units.CurrencySymbol, "CHF");
  EXPECT_EQ(units.DecimalSeparator, ",");
  EXPECT_EQ(units.ThousandsSeparator, ".");

  // What was saved shows again as it was chosen.
  const SetupChoices again = SetupChoicesToShow(options, units, store);
  EXPECT_EQ(again.CompanyInfo, choices.CompanyInfo);
  EXPECT_EQ(again.PreparedBy, choices.PreparedBy);
  EXPECT_EQ(again.CustomCurrency, "CHF");
  EXPECT_EQ(again.Choice(ChoiceGroup::Notation), 2);
  // The saved 0 is a valid pump flow choice, so it shows as 0 rather than as kNoChoice.
  EXPECT_EQ(again.Choice(ChoiceGroup::PumpFlow), 0);
}

TEST(SaveSetupChoices, CurrencySymbolFollowsTheChoice) {
  struct Case {
    int currency;
    const char* field;
    const char* symbol;
  };
  // Choices 0 to 2 set a fixed symbol whatever the field holds, while choice 3 uses the field as
  // typed, an empty one too. CCT stores the field text in every case.
  for (const Case c : {Case{0, "ABCD", "$"}, Case{1, "ABCD", "\xC2\xA3 "}, Case{2, "", "\xE2\x82\xAC"},
                       Case{3, "ABCD", "ABCD"}, Case{3, "", ""}}) {
    SetupChoices choices;
    choices.Choice(ChoiceGroup::Currency) = c.currency;
    choices.CustomCurrency = c.field;
    MemorySettingsStore store;
    ProgramOptions options;
    UnitSettings units;
    SaveSetupChoices(store, choices, options, units);
    EXPECT_EQ(units.CurrencySymbol, c.symbol) << c.currency;
    EXPECT_EQ(store.Read("PROGRAM", "CCT"), c.field) << c.currency;
  }
}

TEST(EconomicsEntry, FieldTextIsClampedToTheLimitsOfItsSetting) {
  struct Case {
    EconomicsKey key;
    const char* typed;
    const char* shown;
    bool outside;
    double value;
  };
  UnitSettings units;
  ApplyNumberNotation(units, 2);  // 999.999,99
  // Limits shown here: years 1 to 100 in whole numbers, discount -99 to 100, escalation from -50,
  // CO2 0 to 5 with three decimals shown. A value past a limit is clamped and flagged Outside.
  // Rounding alone (7,6 to 8, 0,2346 to 0,235) and unreadable text (abc as 0) are not flagged, and
  // "1.000" reads as 1000 because the period is the thousands separator here.
  for (const Case c : {Case{EconomicsKey::Years, "20", "20", false, 20},
                       Case{EconomicsKey::Years, "7,6", "8", false, 8},  // whole years
                       Case{EconomicsKey::Years, "0", "1", true, 1},
                       Case{EconomicsKey::Years, "", "1", true, 1},
                       Case{EconomicsKey::Years, "1.000", "100", true, 100},
                       Case{EconomicsKey::Discount, "-99", "-99,00", false, -99},
                       Case{EconomicsKey::Discount, "-99,5", "-99,00", true, -99},
                       Case{EconomicsKey::Discount, "100,01", "100,00", true, 100},
                       Case{EconomicsKey::Escalation, "-50", "-50,00", false, -50},
                       Case{EconomicsKey::Escalation, "-51", "-50,00", true, -50},
                       Case{EconomicsKey::Escalation, "3,25", "3,25", false, 3.25},
                       Case{EconomicsKey::Co2, "0", "0,000", false, 0},
                       Case{EconomicsKey::Co2, "5,001", "5,000", true, 5},
                       Case{EconomicsKey::Co2, "0,2346", "0,235", false, 0.2346},
                       Case{EconomicsKey::Co2, "abc", "0,000", false, 0}}) {
    // Fresh settings each case, so the value read back comes from this entry only; CO2 keeps
    // 0.2346 unrounded while its text shows 0,235.
    EconomicsSettings settings;
    const EconomicsEntry entry = EnterEconomicsText(units, c.key, c.typed, settings);
    EXPECT_EQ(entry.Text, c.shown) << c.typed;
    EXPECT_EQ(entry.Outside, c.outside) << c.typed;
    EXPECT_DOUBLE_EQ(EconomicsValue(settings, c.key), c.value) << c.typed;
  }
  // Only the rates take a minus sign; the separators follow the notation.
  EXPECT_TRUE(FilterEconomicsKey(units, EconomicsKey::Discount, "-"));
  EXPECT_FALSE(FilterEconomicsKey(units, EconomicsKey::Years, "-"));
  EXPECT_FALSE(FilterEconomicsKey(units, EconomicsKey::Co2, "-"));
  // Under notation 2 the comma is the decimal separator, so it passes; a letter does not.
  EXPECT_TRUE(FilterEconomicsKey(units, EconomicsKey::Co2, ","));
  EXPECT_FALSE(FilterEconomicsKey(units, EconomicsKey::Co2, "e"));
}

TEST(SaveSetupChoices, EconomicsDefaultsRoundTripThroughTheStore) {
  ProgramOptions options;
  UnitSettings units;
  MemorySettingsStore store;
  SetupChoices choices = SetupChoicesToShow(options, units, store);
  // Defaults as texts in the default notation: whole years, rates with two decimals, the emission
  // factor with three.
  EXPECT_EQ(choices.EconomicsTexts, (std::array<std::string, 4>{"15", "5.00", "2.00", "0.400"}));

  // Unchanged fields leave the store without economics.
  SaveSetupChoices(store, choices, options, units);
  // Saving unchanged defaults writes no YEARS key at all.
  EXPECT_FALSE(store.Read("ECONOMICS", "YEARS"));
  EXPECT_EQ(options.EconomicsDefaults, EconomicsSettings{});

  choices.EconomicsTexts = {"25", "-3.5", "1,000", "0.1234"};  // "1,000" is 1000: clamped
  SaveSetupChoices(store, choices, options, units);
  // Escalation "1,000" reads as 1000 under the default notation and is clamped to 100. The values
  // are written in the store unrounded with a period as decimal mark.
  const EconomicsSettings expected{25, -3.5, 100, 0.1234};
  EXPECT_EQ(options.EconomicsDefaults, expected);
  EXPECT_EQ(store.Read("ECONOMICS", "YEARS"), "25");
  EXPECT_EQ(store.Read("ECONOMICS", "DISCOUNT"), "-3.5");
  EXPECT_EQ(store.Read("ECONOMICS", "ESCALATION"), "100");
  EXPECT_EQ(store.Read("ECONOMICS", "CO2"), "0.1234");

  // The next start reads them back, and the dialog shows them; saving the shown texts keeps the
  // unrounded emission factor.
  ProgramOptions restarted;
  UnitSettings restartedUnits;
  LoadProgramOptions(store, restarted, restartedUnits);
  EXPECT_EQ(restarted.EconomicsDefaults, expected);
  const SetupChoices shown = SetupChoicesToShow(restarted, restartedUnits, store);
  // The factor shows rounded to 0.123, yet saving that unedited text keeps 0.1234.
  EXPECT_EQ(shown.EconomicsTexts[3], "0.123");
  SaveSetupChoices(store, shown, restarted, restartedUnits);
  EXPECT_EQ(restarted.EconomicsDefaults, expected);
}

TEST(TextBlocks, LinesAndEditTextAreInverses) {
  for (const char* text : {"", "Acme", "Acme\nMain St", "Acme\n", "\n", "a\n\nb\n\n"}) {
    // Splitting then joining gives back any text, trailing and repeated newlines included.
    EXPECT_EQ(JoinBlockLines(SplitBlockLines(text)), text) << text;
  }
  // A CR LF in edit text counts as a single break.
  EXPECT_EQ(SplitBlockLines("a\r\nb"), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace wattora
