/*
 * Tests how LoadProgramOptions fills program options and unit settings from the store. Missing,
 * malformed or out-of-range values fall back to defaults, and captions, currency symbol and
 * separators are derived from the loaded indexes. A helper first moves every field away from its
 * default, so a field the loader skips shows up as a failure. The file also checks that the
 * start-up switches are written at once and that the help file follows the language.
 */
#include "options/setup_settings.h"

#include <gtest/gtest.h>

#include "options/memory_settings_store.h"

namespace wattora {
namespace {

struct Loaded {
  ProgramOptions options;
  UnitSettings units;
};

Loaded Load(const SettingsStore& store) {
  Loaded loaded;
  // Start away from every default, so that a value the loader forgets shows up.
  loaded.options.ShowIntroduction = false;
  loaded.options.ShowSetupOverview = false;
  loaded.options.ShowReportThumbnails = true;
  loaded.options.LanguageIndex = 1;
  loaded.options.LogoFileName = "old.png";
  loaded.options.CompanyInfo = {"old"};
  loaded.units.FanPressureUnit = 3;
  loaded.units.FanFlowUnit = 3;
  loaded.units.PumpPressureUnit = 3;
  loaded.units.PumpFlowUnit = 3;
  loaded.units.PowerUnit = 1;
  loaded.units.CurrencyChoice = 2;
  loaded.units.CustomCurrency = "x";
  loaded.units.CurrencySymbol = "x";
  loaded.units.NumberNotation = 2;
  LoadProgramOptions(store, loaded.options, loaded.units);
  return loaded;
}

TEST(LoadProgramOptions, AnEmptyStoreGivesTheDefaults) {
  MemorySettingsStore store;
  const Loaded loaded = Load(store);
  EXPECT_TRUE(loaded.options.ShowIntroduction);
  EXPECT_TRUE(loaded.options.ShowSetupOverview);
  EXPECT_FALSE(loaded.options.ShowReportThumbnails);
  EXPECT_EQ(loaded.options.LanguageIndex, 0);
  EXPECT_EQ(loaded.options.LogoFileName, "");
  // Empty blocks load as no lines, not as one empty line.
  EXPECT_TRUE(loaded.options.CompanyInfo.empty());
  EXPECT_TRUE(loaded.options.PreparedBy.empty());
  const UnitSettings& units = loaded.units;
  EXPECT_EQ(UnitCaption(units, UnitKind::FanPressure), "in wg");
  EXPECT_EQ(UnitCaption(units, UnitKind::FanFlow), "cfm");
  EXPECT_EQ(UnitCaption(units, UnitKind::PumpHead), "PSI");
  EXPECT_EQ(UnitCaption(units, UnitKind::PumpFlow), "GPM");
  EXPECT_EQ(UnitCaption(units, UnitKind::Power), "HP");
  EXPECT_EQ(units.CurrencyChoice, 0);
  EXPECT_EQ(units.CurrencySymbol, "$");
  EXPECT_EQ(units.CustomCurrency, "-");
  EXPECT_EQ(units.NumberNotation, 0);
  // Language 0 selects the default help file name.
  EXPECT_EQ(HelpFileFor(loaded.options.LanguageIndex), "KRAWT32.HLP");
  // Loading only reads: nothing is written to the store.
  EXPECT_EQ(store.WriteCount(), 0);
}

TEST(LoadProgramOptions, StoredValuesAndTheirLimits) {
  struct Case {
    const char* name;
    const char* text;
    int UnitSettings::*field;  // nullptr: the language index
    int expected;
  };
  // Each setting has its own upper bound, and any text beyond it, negative or not a whole integer
  // falls back to 0 rather than being clamped. For example, fan flow accepts 5 but turns 6 into 0.
  const Case cases[] = {
      {"FFU", "5", &UnitSettings::FanFlowUnit, 5},  // m3/s
      {"FFU", "6", &UnitSettings::FanFlowUnit, 0},  // out of range: cfm
      {"FFU", "-1", &UnitSettings::FanFlowUnit, 0},
      {"FFU", "5x", &UnitSettings::FanFlowUnit, 0},  // not an integer: the default
      {"FPU", "4", &UnitSettings::FanPressureUnit, 4},
      {"FPU", "5", &UnitSettings::FanPressureUnit, 0},
      {"PPU", "5", &UnitSettings::PumpPressureUnit, 5},
      {"PPU", "6", &UnitSettings::PumpPressureUnit, 0},
      {"PFU", "4", &UnitSettings::PumpFlowUnit, 4},
      {"PFU", "5", &UnitSettings::PumpFlowUnit, 0},
      {"PWU", "1", &UnitSettings::PowerUnit, 1},
      {"PWU", "2", &UnitSettings::PowerUnit, 0},
      {"CRU", "2", &UnitSettings::CurrencyChoice, 2},
      {"CRU", "4", &UnitSettings::CurrencyChoice, 0},
      {"NTU", "2", &UnitSettings::NumberNotation, 2},
      {"NTU", "3", &UnitSettings::NumberNotation, 0},
      {"LANGUAGE", "1", nullptr, 1},
      {"LANGUAGE", "2", nullptr, 0},  // English
      {"LANGUAGE", "99999999999", nullptr, 0},
  };
  // A new store for each case, so only one key differs from empty.
  for (const Case& c : cases) {
    MemorySettingsStore store;
    store.Write("PROGRAM", c.name, c.text);
    const Loaded loaded = Load(store);
    // A null member pointer selects the options' language index instead of a unit field.
    const int value = c.field ? loaded.units.*c.field : loaded.options.LanguageIndex;
    EXPECT_EQ(value, c.expected) << c.name << " = " << c.text;
  }
}

TEST(LoadProgramOptions, DerivedCaptionsSymbolAndSeparators) {
  MemorySettingsStore store;
  store.Write("PROGRAM", "PWU", "1");
  store.Write("PROGRAM", "FFU", "5");
  store.Write("PROGRAM", "CRU", "3");
  // The custom currency is cut to four characters on loading, and under choice 3 the symbol is
  // that cut text.
  store.Write("PROGRAM", "CCT", "ABCDE");
  store.Write("PROGRAM", "NTU", "2");
  Loaded loaded = Load(store);
  EXPECT_EQ(UnitCaption(loaded.units, UnitKind::Power), "kW");
  EXPECT_EQ(UnitCaption(loaded.units, UnitKind::FanFlow), "m3/s");
  EXPECT_EQ(loaded.units.CustomCurrency, "ABCD");
  EXPECT_EQ(loaded.units.CurrencySymbol, "ABCD");
  EXPECT_EQ(loaded.units.DecimalSeparator, ",");
  EXPECT_EQ(loaded.units.ThousandsSeparator, ".");

  // Characters, not bytes: five euro signs keep four.
  store.Write("PROGRAM", "CCT", "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC");
  EXPECT_EQ(Load(store).units.CurrencySymbol, "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC");

  // Switching to a fixed currency changes the symbol but keeps the cut custom text.
  store.Write("PROGRAM", "CRU", "1");
  EXPECT_EQ(Load(store).units.CurrencySymbol, "\xC2\xA3 ");
  EXPECT_EQ(Load(store).units.CustomCurrency, "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC");
}

TEST(LoadProgramOptions, SwitchesLogoAndTextBlocks) {
  MemorySettingsStore store;
  store.Write("PROGRAM", "L8", "0");
  store.Write("PROGRAM", "L9", "0");
  store.Write("PROGRAM", "RE1", "1");
  store.Write("CUSTOMREP", "LOGOFN", "/home/u/logo.png");
  store.Write("USER", "CPINFO", "Acme Ltd\r\n\r\n1 Main St\r\n");
  store.Write("USER", "PREP", "J. Doe\r\n");
  const Loaded loaded = Load(store);
  EXPECT_FALSE(loaded.options.ShowIntroduction);
  EXPECT_FALSE(loaded.options.ShowSetupOverview);
  EXPECT_TRUE(loaded.options.ShowReportThumbnails);
  EXPECT_EQ(loaded.options.LogoFileName, "/home/u/logo.png");
  EXPECT_EQ(loaded.options.CompanyInfo, (std::vector<std::string>{"Acme Ltd", "", "1 Main St"}));
  EXPECT_EQ(loaded.options.PreparedBy, (std::vector<std::string>{"J. Doe"}));

  // A block longer than the setup dialog keeps is cut as the dialog cuts it: 240 characters,
  // a line break counting one.
  std::string umlauts;
  for (int i = 0; i < 5000; ++i) umlauts += "\xC3\xA4";
  store.Write("USER", "CPINFO", "Acme\r\n" + umlauts);
  store.Write("USER", "PREP", umlauts);
  const Loaded cut = Load(store);
  // Acme takes 4 characters and its break 1, leaving 235 of the 240 for the umlauts; each umlaut
  // is two UTF-8 bytes, hence 2 * 235.
  EXPECT_EQ(cut.options.CompanyInfo, (std::vector<std::string>{"Acme", umlauts.substr(0, 2 * 235)}));
  EXPECT_EQ(cut.options.PreparedBy, (std::vector<std::string>{umlauts.substr(0, 2 * 240)}));
}

TEST(SetupSettings, StartUpSwitchesAreWrittenAtOnce) {
  MemorySettingsStore store;
  ProgramOptions options;
  // Each switch goes to the store and the options in one call, with no separate save step.
  SaveShowIntroduction(store, options, false);
  SaveShowSetupOverview(store, options, false);
  EXPECT_EQ(store.Read("PROGRAM", "L8"), "0");
  EXPECT_EQ(store.Read("PROGRAM", "L9"), "0");
  EXPECT_FALSE(options.ShowIntroduction);
  EXPECT_FALSE(options.ShowSetupOverview);
  // Language 1 selects its own help file.
  EXPECT_EQ(HelpFileFor(1), "KRAWT32G.HLP");
}

}  // namespace
}  // namespace wattora
