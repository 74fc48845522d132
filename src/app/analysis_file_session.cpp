/*
 * Applies a read analysis document to the main window's session in two passes, and builds a
 * document from the session for saving. CheckAnalysisDocument asks about each malformed line,
 * reports the first missing section and copies the file's units. LoadAnalysisDocument then stores
 * each parameter value into the table, asking when a value has no place or lies out of range, and
 * applies the flow lock, comparison system, customer and cost texts, HORIZ and economics. Both
 * passes hold ReadingFile true through a ReadingFlag and restore its earlier value on every
 * return. DocumentOfAnalysis reads the same fields back out, and LoadAnalysisFileBytes reads a
 * file's bytes.
 */
#include "app/analysis_file_session.h"

#include <optional>
#include <utility>

#include "analysis/number_notation.h"
#include "charts/curve_charts.h"
#include "charts/result_charts.h"
#include "app/curve_commands.h"
#include "app/energy_presenter.h"
#include "energy/economics.h"
#include "files/file_io.h"
#include "files/parameter_line.h"
#include "ui/messages.h"

namespace wattora {
namespace {

// The loops below index the customer fields and document.customer with the same i, so these checks
// keep each field list's length equal to the document's count at compile time.
static_assert(kCustomerFields.size() == kDocumentCustomerTexts);
static_assert(kCostNameFields.size() == kDocumentCostNames);

// In a legacy document the value at table position 4 is divided by this after loading, so a stored
// 850 becomes 8.5.
constexpr int kElectricityCostPosition = 4;
constexpr float kLegacyElectricityCostDivisor = 100.0f;

// Set while a pass runs, as it was before.
class ReadingFlag {
 public:
  // std::exchange saves the old flag and sets it in one step; the destructor puts the saved value
  // back, so early returns and nested passes leave ReadingFile as they found it. Copying is
  // deleted so the restore happens only once.
  explicit ReadingFlag(MainWindowState& state) : state_(state), was_(std::exchange(state.ReadingFile, true)) {}
  ~ReadingFlag() { state_.ReadingFile = was_; }
  ReadingFlag(const ReadingFlag&) = delete;
  ReadingFlag& operator=(const ReadingFlag&) = delete;

 private:
  MainWindowState& state_;
  bool was_;
};

// The trailing return covers a value outside the listed cases and falls back to the first key.
std::string_view MissingSectionKey(MissingSection missing) {
  switch (missing) {
    case MissingSection::ApplicationFlowLockOrSystem: return "IDS_9";
    case MissingSection::Curve: return "IDS_10";
    case MissingSection::Pressure: return "IDS_11";
    case MissingSection::Flow: return "IDS_12";
    case MissingSection::Power: return "IDS_13";
    case MissingSection::Currency: return "IDS_14";
  }
  return "IDS_9";
}

// The message about the first missing section; false when the document has one.
bool ReportMissingSection(MainWindowState& state, const AnalysisDocument& document) {
  // Only the first missing section the document names is reported; the caller's pass then ends
  // with neither complete nor stopped set.
  const std::optional<MissingSection> missing = document.Missing();
  if (!missing) return true;
  ShowMessage(state.ui, TextTable::MessageHolder, MessageType::Error, MissingSectionKey(*missing), {Button::OK});
  return false;
}

void ApplyUnits(UnitSettings& units, const AnalysisDocument& document) {
  units.PowerUnit = document.powerUnit;
  units.CurrencyChoice = document.currencyChoice;
  units.CurrencySymbol = document.currencySymbol;
  if (document.applicationType == kFileTypeFan) {
    units.FanPressureUnit = document.pressureUnit;
    units.FanFlowUnit = document.flowUnit;
  } else if (document.applicationType == kFileTypePump) {
    units.PumpPressureUnit = document.pressureUnit;
    units.PumpFlowUnit = document.flowUnit;
  }
}

// A parameter's description in the active language: the message holder's row under the
// parameter's field name ("A101"), else the table's own (English) text, which the file keeps.
std::string DescriptionInLanguage(const ParameterEntry& entry) {
  // For group letter 'A', digit '1' and number 1 the field is "A101"; for number 23 it is "A123".
  // Numbers below 10 get a leading zero.
  std::string field{entry.groupLetter, entry.groupDigit};
  if (entry.number < 10) field += '0';
  field += std::to_string(entry.number);
  return std::string(Translate(TextTable::MessageHolder, TextSection::Other, field).value_or(entry.description));
}

// The message of the key, a line break and "Continue?", with Yes and Abort; false at Abort.
bool AskToContinue(MainWindowState& state, MessageType type, std::string_view key) {
  // '\r' is the line break inside the message text.
  std::string text(Message(TextTable::MessageHolder, key));
  text += '\r';
  text += Message(TextTable::MessageHolder, "IDS_4");
  return Ask(state.ui, type, text, {Button::Yes, Button::Abort}, key) != Button::Abort;
}

// "<description> out of range!", the limits and "Continue?"; false at Abort.
bool AskAboutRange(MainWindowState& state, const ParameterEntry& entry) {
  // The text is the description with IDS_1, a blank line, the minimum and maximum lines, another
  // blank line and IDS_4; both limits go through FixedText with two decimals and then
  // ReformatFixedText with the session's units.
  std::string first = DescriptionInLanguage(entry);
  first += Message(TextTable::MessageHolder, "IDS_1");
  std::string minimum(Message(TextTable::MessageHolder, "IDS_2"));
  minimum += ReformatFixedText(state.units, FixedText(entry.minValue, 2), 2);
  std::string maximum(Message(TextTable::MessageHolder, "IDS_3"));
  maximum += ReformatFixedText(state.units, FixedText(entry.maxValue, 2), 2);
  std::string text = first + '\r' + '\r' + minimum + '\r' + maximum + '\r' + '\r';
  text += Message(TextTable::MessageHolder, "IDS_4");
  return Ask(state.ui, MessageType::Error, text, {Button::Yes, Button::Abort}, "IDS_1") != Button::Abort;
}

// Stores one value of the file into every entry it names; false when the user stopped.
bool StoreValue(MainWindowState& state, const DocumentParameter& parameter) {
  // A position beyond the table's count is asked about before any search; Yes skips the value
  // without storing it.
  if (parameter.position > state.table.ParameterCount()) {
    return AskToContinue(state, MessageType::Confirmation, "IDS_6");
  }
  bool found = false;
  // Every entry with the same group letter, digit and number takes the value, so duplicates are
  // each set. With min 0 and max 50, a value of 51 is stored but 51.5 is asked about; at Yes that
  // entry keeps its current value.
  for (int position = 1; position <= state.table.ParameterCount(); ++position) {
    ParameterEntry& entry = *state.table.At(position);
    if (entry.groupLetter != parameter.groupLetter || entry.groupDigit != parameter.groupDigit ||
        entry.number != parameter.number) {
      continue;
    }
    found = true;
    // One above the maximum is still accepted.
    if (parameter.value >= entry.minValue && parameter.value <= entry.maxValue + 1.0f) {
      entry.currentValue = parameter.value;
      continue;
    }
    if (!AskAboutRange(state, entry)) return false;
  }
  // When no entry matched, the IDS_5 question decides; at Yes the value is dropped and reading
  // goes on.
  return found || AskToContinue(state, MessageType::Error, "IDS_5");
}

// Codes 3 and 4 both give DamperOrValve; any other code gives none, and ApplyRecordValues then
// leaves the record's comparison as it was.
std::optional<ComparisonSystem> SystemOfCode(int code) {
  switch (code) {
    case 1: return ComparisonSystem::ConstantVolume;
    case 2: return ComparisonSystem::Cycling;
    case 3:
    case 4: return ComparisonSystem::DamperOrValve;
    case 5: return ComparisonSystem::InletGuideVanes;
    default: return std::nullopt;
  }
}

// The trailing return covers a value outside the listed cases.
int CodeOfSystem(ComparisonSystem system) {
  switch (system) {
    case ComparisonSystem::ConstantVolume: return 1;
    case ComparisonSystem::Cycling: return 2;
    case ComparisonSystem::FlowBypass: return 3;
    case ComparisonSystem::DamperOrValve: return 4;
    case ComparisonSystem::InletGuideVanes: return 5;
  }
  return 5;
}

// The economics lines of a file over the defaults; a line that is no setting is passed over.
std::optional<EconomicsSettings> EconomicsOfDocument(const AnalysisDocument& document,
                                                     const EconomicsSettings& defaults) {
  // A file without an economics section leaves the session with no economics at all. Otherwise
  // settings start from the defaults, so keys the file lacks keep their default values.
  if (!document.economics) return std::nullopt;
  EconomicsSettings settings = defaults;
  for (const std::string& line : *document.economics) ApplyEconomicsAssignment(settings, line);
  return settings;
}

// One "key=value" line per key, in the order of kEconomicsKeys, which is the form
// EconomicsOfDocument reads back.
std::vector<std::string> EconomicsLines(const EconomicsSettings& settings) {
  std::vector<std::string> lines;
  for (EconomicsKey key : kEconomicsKeys) {
    lines.push_back(std::string(EconomicsKeyName(key)) + "=" + EconomicsValueText(settings, key));
  }
  return lines;
}

void ApplyRecordValues(MainWindowState& state, const AnalysisDocument& document) {
  Form& form = state.form;
  // Only flowLock 1 checks LOCKA144; every other value checks LOCKA149. LockClick then runs as it
  // does for a click.
  const std::string_view lock = document.flowLock == 1 ? "LOCKA144" : "LOCKA149";
  form.SetChecked(lock, true);
  LockClick(state, lock);

  // This runs after LoadAnalysisDocument has stored the file's values, so it divides the value
  // just read; when the table has no position 4, nothing changes.
  if (document.Legacy()) {
    if (ParameterEntry* cost = state.table.At(kElectricityCostPosition)) {
      cost->currentValue /= kLegacyElectricityCostDivisor;
    }
  }

  // While the file is applied the click handling of HORIZ does nothing; the comparison
  // system's runs as for a click.
  state.ApplyingFile = true;
  if (const std::optional<ComparisonSystem> system = SystemOfCode(document.systemCode)) {
    state.record.SetComparison(*system);
    ShowComparison(state, *system);
  }
  for (std::size_t i = 0; i < kCustomerFields.size(); ++i) form.SetText(kCustomerFields[i], document.customer[i]);
  for (std::size_t i = 0; i < kCostNameFields.size(); ++i) {
    // Cost name fields beyond the file's names are cleared, so texts from an earlier analysis do
    // not remain.
    form.SetText(kCostNameFields[i], i < document.costNames.size() ? document.costNames[i] : std::string());
  }
  form.SetChecked("HORIZ", document.horizontal);
  state.ApplyingFile = false;
  state.economics = EconomicsOfDocument(document, state.options.EconomicsDefaults);
}

}  // namespace

FileReadResult CheckAnalysisDocument(MainWindowState& state, const AnalysisDocument& document) {
  const ReadingFlag reading(state);
  FileReadResult result;
  for (const FileFinding& finding : document.findings) {
    if (finding.kind != FileFindingKind::MalformedLine) continue;
    state.ui.Beep();
    std::string text(Message(TextTable::MessageHolder, "IDS_8"));
    text += std::to_string(finding.line);
    text += " !";
    if (Ask(state.ui, MessageType::Confirmation, text, {Button::OK, Button::Cancel}, "IDS_8") == Button::Cancel) {
      result.stopped = true;
      return result;
    }
  }
  if (!ReportMissingSection(state, document)) return result;
  ApplyUnits(state.units, document);
  result.complete = true;
  return result;
}

// Values go in file order; at the first refusal the pass stops, and the values stored before it
// stay in the table.
FileReadResult LoadAnalysisDocument(MainWindowState& state, const AnalysisDocument& document) {
  const ReadingFlag reading(state);
  FileReadResult result;
  for (const DocumentParameter& parameter : document.parameters) {
    if (!StoreValue(state, parameter)) {
      result.stopped = true;
      return result;
    }
  }
  if (!ReportMissingSection(state, document)) return result;
  ApplyRecordValues(state, document);
  result.complete = true;
  return result;
}

// The application picks which pressure and flow unit pair is written. flowLock is 1 only when
// LOCKA144 is checked. The cost names are COSTMEMO's lines, whatever their count, and every table
// position from 1 to the count is written in order.
AnalysisDocument DocumentOfAnalysis(const MainWindowState& state) {
  const Form& form = state.form;
  const UnitSettings& units = state.units;
  const bool pump = state.record.Application == ApplicationKind::Pump;
  AnalysisDocument document;
  document.applicationType = pump ? kFileTypePump : kFileTypeFan;
  document.horizontal = form.Checked("HORIZ");
  document.pressureUnit = pump ? units.PumpPressureUnit : units.FanPressureUnit;
  document.flowUnit = pump ? units.PumpFlowUnit : units.FanFlowUnit;
  document.powerUnit = units.PowerUnit;
  document.currencyChoice = units.CurrencyChoice;
  document.currencySymbol = units.CurrencySymbol;
  document.flowLock = form.Checked("LOCKA144") ? 1 : 0;
  document.systemCode = CodeOfSystem(state.record.Comparison());
  document.projectName = form.Text("QNUM");
  for (std::size_t i = 0; i < kCustomerFields.size(); ++i) document.customer[i] = form.Text(kCustomerFields[i]);
  document.costNames = form.MemoNamed("COSTMEMO").Lines();
  document.parameters.reserve(static_cast<std::size_t>(state.table.ParameterCount()));
  for (int position = 1; position <= state.table.ParameterCount(); ++position) {
    document.parameters.push_back(DocumentParameterOf(*state.table.At(position)));
  }
  if (state.economics) document.economics = EconomicsLines(*state.economics);
  return document;
}

void ShowFileError(UserInterface& ui) {
  Ask(ui, MessageType::Warning, kFileErrorText, {Button::OK});
}

// The read is capped at kMaxAnalysisFileSize. On failure the message is shown even when `problem`
// is given.
bool LoadAnalysisFileBytes(UserInterface& ui, std::string_view path, std::string& bytes,
                           std::string* problem) {
  if (ReadFileBytes(PathFromUtf8(path), bytes, kMaxAnalysisFileSize, problem)) return true;
  ShowFileError(ui);
  return false;
}

}  // namespace wattora
