/*
 * Turns the bytes of an analysis file into an AnalysisDocument in one pass. Run splits the bytes
 * into lines, and HandleLine handles each one by the last section line seen. It sets doc_ fields
 * directly, or keeps unit indices, the currency symbol and raw customer and cost lines in Reader
 * members. After the last line, Run adds the legacy and missing-section findings, maps the held
 * units to today's layout in TakeUnits and converts the held texts to UTF-8. The seen_ flags
 * decide which section counts as missing.
 */
#include "files/analysis_file_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include "analysis/analysis_record.h"
#include "analysis/unit_settings.h"
#include "files/parameter_line.h"
#include "files/section_lines.h"
#include "files/windows1252.h"

namespace wattora {
namespace {

// Lines past the customer texts and cost names a file carries are not read.
constexpr std::size_t kCustomerLinesTaken = kDocumentCustomerTexts;
constexpr std::size_t kCustomerLineLength = 60;
constexpr std::size_t kCostLinesTaken = kDocumentCostNames;
// Cost names are read as long as their fields are, so a name survives a save and an open.
constexpr std::size_t kCostLineLength = kCostNameLength;
constexpr std::size_t kCurrencySymbolLength = 4;

// Only spaces are trimmed; tabs stay. An all-space line gives an empty view.
std::string_view TrimSpaces(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  const std::size_t end = text.find_last_not_of(' ');
  return text.substr(begin, end - begin + 1);
}

// The text of a value line: the trimmed line, or for a text written with the mark of a
// section-like text the text exactly as written.
std::string_view ValueText(std::string_view r, std::string_view t) {
  // When TextOfLine changed the raw line, its result is kept; otherwise the space-trimmed text is
  // used.
  const std::string_view text = TextOfLine(r);
  return text.size() != r.size() ? text : t;
}

// The value of a line whose leading digits are its value: accepted when its first
// character lies in '0' + low to '0' + high and the number its leading digits form does too
// (so "12" is no fan pressure index, where the first digit alone would be one).
bool IndexIn(std::string_view t, int low, int high, int& value) {
  // Example with low 0 and high 3: "2x" gives 2, "12" is refused by its first digit, and "3" gives
  // 3.
  if (t.empty() || t[0] < '0' + low || t[0] > '0' + high) return false;
  std::size_t digits = 0;
  while (digits < t.size() && t[digits] >= '0' && t[digits] <= '9') ++digits;
  int parsed = 0;
  auto [ptr, error] = std::from_chars(t.data(), t.data() + digits, parsed);
  if (error != std::errc() || parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}

class Reader {
 public:
  AnalysisDocument Run(std::string_view bytes) {
    std::size_t start = 0;
    long long lineNumber = 0;
    while (start < bytes.size()) {
      std::size_t end = bytes.find('\n', start);
      const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
      if (end == std::string_view::npos) end = bytes.size();
      std::string_view line = bytes.substr(start, end - start);
      // A '\r' is dropped only before a '\n'; a last line with no newline keeps a trailing '\r'.
      if (!line.empty() && line.back() == '\r' && end < bytes.size()) line.remove_suffix(1);
      start = next;
      ++lineNumber;
      // Line numbers start at 1 and count empty lines, so a MalformedLine finding points at the
      // file's own line.
      HandleLine(line, lineNumber);
    }
    // The legacy finding, if any, comes before the missing-section one, after every MalformedLine
    // finding.
    if (legacy_) doc_.findings.push_back({FileFindingKind::LegacyLayout});
    if (const std::optional<MissingSection> missing = FirstMissing()) {
      doc_.findings.push_back({FileFindingKind::MissingSection, 0, *missing});
    }
    // Units are taken even when a section is missing; the findings tell the caller.
    TakeUnits();
    // Customer slots past those read stay empty.
    for (std::size_t i = 0; i < customerCount_; ++i) {
      doc_.customer[i] = Windows1252ToUtf8(customer_[i]);
    }
    for (std::size_t i = 0; i < costCount_; ++i) doc_.costNames.push_back(Windows1252ToUtf8(cost_[i]));
    // A name left out and an empty one are the same.
    while (!doc_.costNames.empty() && doc_.costNames.back().empty()) doc_.costNames.pop_back();
    return std::move(doc_);
  }

 private:
  void HandleLine(std::string_view r, long long lineNumber) {
    const std::string_view t = TrimSpaces(r);
    // A section line resets the "[INFO]" count and ends any economics block.
    if (const std::optional<FileSection> section = SectionOfLine(t)) {
      section_ = *section;
      if (t == kLegacyUnitsLine) legacy_ = true;
      infoLinesSeen_ = t == kInfoSectionLine ? std::optional<std::size_t>(0) : std::nullopt;
      inEconomics_ = false;
      return;
    }
    // Economics lines run until the next section line; empty lines are skipped.
    if (inEconomics_) {
      if (!t.empty()) doc_.economics->emplace_back(ValueText(r, t));
      return;
    }
    if (infoLinesSeen_) {
      // Before kInfoLines lines have followed "[INFO]", this text counts as one more info line and
      // then goes to the section switch like any other.
      if (*infoLinesSeen_ >= kInfoLines && t == kEconomicsSectionLine) {
        inEconomics_ = true;
        // A second "[ECONOMICS]" appends to the same list.
        if (!doc_.economics) doc_.economics.emplace();
        return;
      }
      ++*infoLinesSeen_;
    }
    // Lines before the first section line are dropped.
    if (!section_) return;
    int value = 0;
    switch (*section_) {
      case FileSection::Ignored:
        return;
      case FileSection::Application:
        // A later valid application line replaces an earlier one; unknown text changes nothing.
        if (t == "FAN") doc_.applicationType = kFileTypeFan;
        else if (t == "PUMP") doc_.applicationType = kFileTypePump;
        else if (t == "COOLING TOWER") doc_.applicationType = kFileTypeCoolingTower;
        else return;
        seen_.application = true;
        return;
      case FileSection::System:
        // A 0 is not accepted, so a file whose system is 0 has its system missing.
        if (IndexIn(t, 1, 5, value)) {
          doc_.systemCode = value;
          seen_.system = true;
        }
        return;
      case FileSection::Curve:
        if (t == "HORIZONTAL" || t == "NON-HORIZONTAL") {
          doc_.horizontal = t == "HORIZONTAL";
          seen_.curve = true;
        }
        return;
      case FileSection::Pressure: {
        // The range depends on the application read so far: a pressure line read before any fan or
        // pump line gets -1 and is ignored.
        const int high = doc_.applicationType == kFileTypeFan    ? kFanPressureUnitCount - 1
                         : doc_.applicationType == kFileTypePump ? kPumpPressureUnitCount - 1
                                                                 : -1;
        if (high >= 0 && IndexIn(t, 0, high, value)) {
          pressure_ = value;
          seen_.pressure = true;
        }
        return;
      }
      case FileSection::Flow: {
        const int high = doc_.applicationType == kFileTypeFan    ? kFanFlowUnitCount - 1
                         : doc_.applicationType == kFileTypePump ? kPumpFlowUnitCount - 1
                                                                 : -1;
        if (high >= 0 && IndexIn(t, 0, high, value)) {
          flow_ = value;
          seen_.flow = true;
        }
        return;
      }
      case FileSection::Power:
        if (IndexIn(t, 0, 1, value)) {
          power_ = value;
          seen_.power = true;
        }
        return;
      case FileSection::Currency:
        if (IndexIn(t, 0, 3, value)) {
          currency_ = value;
          seen_.currency = true;
        }
        return;
      case FileSection::CurrencySymbol:
        // Cut to four bytes while still in Windows-1252; TakeUnits converts it only for choice 3.
        if (!t.empty()) currencySymbol_ = std::string(ValueText(r, t).substr(0, kCurrencySymbolLength));
        return;
      case FileSection::FlowLock:
        if (IndexIn(t, 0, 1, value)) {
          doc_.flowLock = value;
          seen_.flowLock = true;
        }
        return;
      case FileSection::ProjectName:
        if (!t.empty()) doc_.projectName = Windows1252ToUtf8(ValueText(r, t));
        return;
      case FileSection::Customer:
        if (customerCount_ < kCustomerLinesTaken) {
          // Empty lines are taken too, so each text keeps its position; lines past the tenth are
          // dropped and each is cut to 60 bytes.
          customer_[customerCount_++] = std::string(TextOfLine(r).substr(0, kCustomerLineLength));
        }
        return;
      case FileSection::Cost:
        // Same as the customer lines: empty ones keep their place, and at most ten are taken.
        if (costCount_ < kCostLinesTaken) cost_[costCount_++] = std::string(TextOfLine(r).substr(0, kCostLineLength));
        return;
      case FileSection::Data:
        HandleParameterLine(t, lineNumber);
        return;
    }
  }

  void HandleParameterLine(std::string_view t, long long lineNumber) {
    const ParameterLine line = ParseParameterLine(t);
    if (line.kind == ParameterLineKind::Ignored) return;
    // A malformed line is recorded with its number and adds no parameter.
    if (line.kind == ParameterLineKind::Malformed) {
      doc_.findings.push_back({FileFindingKind::MalformedLine, lineNumber});
      return;
    }
    DocumentParameter parameter;
    parameter.position = line.position;
    parameter.groupLetter = line.groupLetter;
    parameter.groupDigit = line.groupDigit;
    parameter.number = line.number;
    // The value is narrowed to float here.
    parameter.value = static_cast<float>(line.value);
    parameter.decimals = line.decimals;
    parameter.note = Windows1252ToUtf8(line.note);
    doc_.parameters.push_back(std::move(parameter));
  }

  // A unit index read under one application and kept after a later application line
  // switched to the other one may not exist there: it counts as missing.
  void DropUnitsTheApplicationLacks() {
    // Legacy pressure indices have their own meaning, mapped in TakeUnits, so they are not checked
    // against today's counts.
    if (legacy_) return;
    const bool fan = doc_.applicationType == kFileTypeFan;
    const bool pump = doc_.applicationType == kFileTypePump;
    if (!fan && !pump) return;
    // Example: a pressure index read under a fan line that the pump range lacks, followed by a
    // PUMP line, makes the pressure missing.
    if (pressure_ > (fan ? kFanPressureUnitCount : kPumpPressureUnitCount) - 1) seen_.pressure = false;
    if (flow_ > (fan ? kFanFlowUnitCount : kPumpFlowUnitCount) - 1) seen_.flow = false;
  }

  std::optional<MissingSection> FirstMissing() {
    DropUnitsTheApplicationLacks();
    // Checks run in MissingSection's order, and only the first failing one is returned.
    if (!seen_.application || !seen_.flowLock || !seen_.system) return MissingSection::ApplicationFlowLockOrSystem;
    if (!seen_.curve) return MissingSection::Curve;
    if (!seen_.pressure) return MissingSection::Pressure;
    // A legacy file needs no flow, power or currency section.
    if (legacy_) return std::nullopt;
    if (!seen_.flow) return MissingSection::Flow;
    if (!seen_.power) return MissingSection::Power;
    if (!seen_.currency) return MissingSection::Currency;
    return std::nullopt;
  }

  // The units as today's layout has them.
  void TakeUnits() {
    // A legacy file's flow, power and currency lines are not used: it gets index 0 for each, with
    // "$".
    if (legacy_) {
      doc_.powerUnit = 0;
      doc_.currencyChoice = 0;
      doc_.currencySymbol = "$";
      // Legacy pump files say 1 for PSI; anything else is feet of water.
      doc_.pressureUnit = doc_.applicationType == kFileTypePump ? (pressure_ == 1 ? 0 : 1) : 0;
      doc_.flowUnit = 0;
      return;
    }
    doc_.powerUnit = power_;
    doc_.currencyChoice = currency_;
    doc_.currencySymbol =
        currency_ == 3 ? Windows1252ToUtf8(currencySymbol_) : CurrencySymbolFor(currency_, {});
    doc_.pressureUnit = pressure_;
    doc_.flowUnit = flow_;
  }

  AnalysisDocument doc_;
  std::optional<FileSection> section_;  // none before the first section line
  // Set to 0 on an "[INFO]" line and reset by any other section line.
  std::optional<std::size_t> infoLinesSeen_;  // lines after "[INFO]" while it is the section
  bool inEconomics_ = false;
  struct {
    bool application = false, system = false, curve = false, pressure = false, flow = false,
         power = false, currency = false, flowLock = false;
  } seen_;
  // Held aside until the end, because a legacy file changes what the pressure index means.
  int pressure_ = 0;
  int flow_ = 0;
  int power_ = 0;
  int currency_ = 0;
  std::string currencySymbol_;
  bool legacy_ = false;
  std::size_t customerCount_ = 0;
  std::size_t costCount_ = 0;
  std::array<std::string, kCustomerLinesTaken> customer_{};
  std::array<std::string, kCostLinesTaken> cost_{};
};
}  // namespace

// The reader adds at most one MissingSection finding; the first one found is returned.
std::optional<MissingSection> AnalysisDocument::Missing() const {
  for (const FileFinding& finding : findings) {
    if (finding.kind == FileFindingKind::MissingSection) return finding.missing;
  }
  return std::nullopt;
}

bool AnalysisDocument::Legacy() const {
  return std::any_of(findings.begin(), findings.end(),
                     [](const FileFinding& f) { return f.kind == FileFindingKind::LegacyLayout; });
}

AnalysisDocument ReadAnalysisDocument(std::string_view bytes) { return Reader().Run(bytes); }

}  // namespace wattora
