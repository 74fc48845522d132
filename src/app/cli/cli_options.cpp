/*
 * Applies one KEY=VALUE program option to the unit settings or the program options. A table
 * handles the six unit and currency indexes, each checked against its own count. The other keys
 * are tested one by one, and the first match applies its value. Every path returns an empty text
 * on success, or a message that names the key. A key that matches nothing returns "unknown option
 * key".
 */
#include "app/cli/cli_options.h"

#include <charconv>
#include <utility>
#include <vector>

#include "analysis/number_notation.h"
#include "options/setup_choices.h"
#include "options/setup_settings.h"
#include "analysis/utf8.h"

namespace wattora {
namespace {

// Languages whose texts the program has: English (0) and German (1).
inline constexpr int kLanguagesWithTexts = 2;
inline constexpr int kLanguageChoices = 2;

// Succeeds only when the whole text is a decimal integer in [0, count). For example, "3" with
// count 4 gives 3, while "3x", "", "-1" and "4" fail. Callers use index only after true.
bool ReadIndex(std::string_view value, int count, int& index) {
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), index);
  return ec == std::errc() && end == value.data() + value.size() && index >= 0 && index < count;
}

}  // namespace

std::string ApplyCliOption(UnitSettings& units, ProgramOptions& options, std::string_view key,
                           std::string_view value) {
  struct IndexOption {
    std::string_view key;
    int count;
    // Pointer to the int member that receives the index, so one loop serves all six unit choices.
    int UnitSettings::*field;
  };
  static constexpr IndexOption kIndexOptions[] = {
      {setup_names::kFanPressureUnit, kFanPressureUnitCount, &UnitSettings::FanPressureUnit},
      {setup_names::kFanFlowUnit, kFanFlowUnitCount, &UnitSettings::FanFlowUnit},
      {setup_names::kPumpPressureUnit, kPumpPressureUnitCount, &UnitSettings::PumpPressureUnit},
      {setup_names::kPumpFlowUnit, kPumpFlowUnitCount, &UnitSettings::PumpFlowUnit},
      {setup_names::kPowerUnit, 2, &UnitSettings::PowerUnit},
      {setup_names::kCurrencyChoice, 4, &UnitSettings::CurrencyChoice},
  };
  for (const IndexOption& option : kIndexOptions) {
    if (key != option.key) continue;
    int index = 0;
    if (!ReadIndex(value, option.count, index)) {
      return "option " + std::string(key) + " expects 0 to " + std::to_string(option.count - 1);
    }
    units.*option.field = index;
    // Runs after any of the six index options, not only the currency choice, so the symbol follows
    // the settings as they now stand.
    UpdateCurrencySymbol(units);
    return {};
  }
  if (key == setup_names::kCustomCurrency) {
    // Utf8Prefix shortens a long value to kCustomCurrencyLength without splitting a UTF-8
    // sequence; it is never rejected.
    units.CustomCurrency = std::string(Utf8Prefix(value, kCustomCurrencyLength));
    UpdateCurrencySymbol(units);
    return {};
  }
  if (key == setup_names::kNumberNotation) {
    int notation = 0;
    if (!ReadIndex(value, 3, notation)) return "option NTU expects 0 to 2";
    // Only 0, 1 or 2 reach ApplyNumberNotation, which sets the units' notation from that index.
    ApplyNumberNotation(units, notation);
    return {};
  }
  if (key == setup_names::kLanguage) {
    int language = 0;
    if (!ReadIndex(value, kLanguageChoices, language)) return "option LANGUAGE expects 0 or 1";
    if (language >= kLanguagesWithTexts) return "option LANGUAGE=" + std::string(value) + ": the texts of this language are not there yet";
    ApplyProgramLanguage(language);
    options.LanguageIndex = language;
    return {};
  }
  if (key == setup_names::kShowReportThumbnails) {
    if (value != "0" && value != "1") return "option RE1 expects 0 or 1";
    options.ShowReportThumbnails = value == "1";
    return {};
  }
  if (key == setup_names::kReportAllSystemsPage) {
    if (value != "0" && value != "1") return "option RECMP expects 0 or 1";
    options.ReportAllSystemsPage = value == "1";
    return {};
  }
  if (key == setup_names::kLogoFile) {
    options.LogoFileName = std::string(value);
    return {};
  }
  if (key == setup_names::kCompanyInfo || key == setup_names::kPreparedBy) {
    std::vector<std::string>& lines = key == setup_names::kCompanyInfo ? options.CompanyInfo : options.PreparedBy;
    lines.clear();
    std::size_t start = 0;
    // The <= makes an empty value give one empty line and a trailing newline give a final empty
    // line. For example, "a\nb\n" becomes "a", "b", "".
    while (start <= value.size()) {
      std::size_t end = value.find('\n', start);
      if (end == std::string_view::npos) end = value.size();
      std::string_view line = value.substr(start, end - start);
      // A CR before each LF is dropped, so CRLF text gives the same lines as LF text.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines.emplace_back(line);
      start = end + 1;
    }
    // The cut applies to the whole block, after every line has been collected.
    lines = CutReportBlockLines(std::move(lines));  // as the setup dialog keeps the block
    return {};
  }
  return "unknown option key " + std::string(key);
}

}  // namespace wattora
