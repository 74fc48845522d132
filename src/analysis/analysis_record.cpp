/*
 * Builds the analysis form's numeric fields, text fields, memos, radio groups and check boxes, and
 * then reads and writes their values. The comparison system is not stored on its own: it is
 * whichever button of kComparisonButtons is checked, so the enum and that table must list systems
 * in the same order. The two memos are derived from the cost-name and customer text fields, so
 * RebuildMemos must run again after those fields change.
 */
#include "analysis/analysis_record.h"

#include <vector>

#include "analysis/number_notation.h"
#include "ui/translation_table.h"
#include "analysis/utf8.h"

namespace wattora {
namespace {

// Checks run in order, so an earlier match wins. For example, 25 gives 6 and not the 9 of the 26
// to 43 range, and 4 gives 9 and not the 6 of the "<= 19" test. Numbers matched by no test, such
// as 49 to 54, 58 and 59, get 13.
int NumericMaxLength(int number) {
  if (number == 4 || number == 8) return 9;
  if (number == 9) return 10;
  if (number <= 19) return 6;
  if (number <= 23) return 10;
  if (number == 25) return 6;
  if (number <= 43) return 9;
  if (number <= 48) return 6;
  if (number >= 55 && number <= 57) return 7;
  return 13;
}

constexpr int kMirrorMaxLength = 6;

}  // namespace

std::string_view ComparisonButton(ComparisonSystem system) {
  return kComparisonButtons[static_cast<int>(system)];
}

// Appends the number's last two digits to "A1". For example, 5 gives "A105" and 59 gives "A159".
std::string NumericFieldName(int number) {
  std::string name = "A1";
  name += static_cast<char>('0' + number / 10 % 10);
  name += static_cast<char>('0' + number % 10);
  return name;
}

// There are 58 names because numbers 1 to 59 skip 24. The string array owns the text, and the
// views point into it. Both are function statics built on the first call, so the views stay valid
// for the whole run.
const std::array<std::string_view, 58>& NumericFieldNames() {
  static const std::array<std::string, 58> names = [] {
    std::array<std::string, 58> all;
    std::size_t i = 0;
    for (int number = 1; number <= 59; ++number) {
      if (number != 24) all[i++] = NumericFieldName(number);
    }
    return all;
  }();
  static const std::array<std::string_view, 58> views = [] {
    std::array<std::string_view, 58> all;
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = names[i];
    return all;
  }();
  return views;
}

AnalysisRecord::AnalysisRecord(Form& form) : form_(form) {
  for (int number = 1; number <= 59; ++number) {
    if (number == 24) continue;
    TextField& field = form.AddField(NumericFieldName(number), NumericMaxLength(number));
    // Fields 53 and 56 are made read-only, and fields 47 and 48 are hidden. This happens at
    // creation only.
    if (number == 53 || number == 56) field.SetReadOnly(true);
    if (number == 47 || number == 48) field.SetVisible(false);
  }
  for (std::string_view mirror : kMirrorFields) form.AddField(std::string(mirror), kMirrorMaxLength);

  form.AddField("QNUM", kProjectNameLength);
  form.AddField("QNUM1", kProjectNameLength);
  for (std::string_view name : kCustomerFields) form.AddField(std::string(name), kCustomerTextLength);
  for (std::string_view name : kCostNameFields) form.AddField(std::string(name), kCostNameLength);
  form.AddMemo("COSTMEMO");
  form.AddMemo("PREPFORMEMO");

  for (std::string_view button : kComparisonButtons) {
    form.AddRadioButton(std::string(button), "ComparisonSystem");
  }
  form.ChoiceNamed("R3").SetVisible(false);
  form.SetChecked("R5", true);
  form.AddCheckBox("HORIZ", true);
  form.AddRadioButton("LOCKA144", "CurveLock", true);
  form.AddRadioButton("LOCKA149", "CurveLock");
  for (std::string_view graph : kReportGraphChoices) form.AddCheckBox(std::string(graph), true);
}

// An empty field gives nullopt, so a caller can tell a blank field from a 0. Text that is not a
// number still reads as 0 through ParseDisplayNumber.
std::optional<double> AnalysisRecord::Input(const UnitSettings& units, std::string_view field) const {
  const TextField& f = form_.Field(field);
  if (f.Empty()) return std::nullopt;
  return ParseDisplayNumber(units, f.Text());
}

// Returns the first checked button in table order. When no button is checked, it falls back to
// InletGuideVanes.
ComparisonSystem AnalysisRecord::Comparison() const {
  for (std::size_t i = 0; i < kComparisonButtons.size(); ++i) {
    if (form_.Checked(kComparisonButtons[i])) return static_cast<ComparisonSystem>(i);
  }
  return ComparisonSystem::InletGuideVanes;
}

void AnalysisRecord::SetComparison(ComparisonSystem system) {
  form_.SetChecked(ComparisonButton(system), true);
}

// FlowBypass and InletGuideVanes become DamperOrValve, and any other system stays. When no button
// is checked, Comparison reports InletGuideVanes, so this also checks DamperOrValve.
void AnalysisRecord::RestrictComparisonToPump() {
  const ComparisonSystem current = Comparison();
  if (current == ComparisonSystem::FlowBypass || current == ComparisonSystem::InletGuideVanes) {
    SetComparison(ComparisonSystem::DamperOrValve);
  }
}

void AnalysisRecord::SetLimitedText(std::string_view field, std::string_view text) {
  TextField& f = form_.Field(field);
  // A MaxLength of zero or less means no limit. Otherwise the text is cut with Utf8Prefix to that
  // many characters.
  f.SetText(f.MaxLength() > 0 ? Utf8Prefix(text, static_cast<std::size_t>(f.MaxLength())) : text);
}

void AnalysisRecord::ClearCustomerFields() {
  for (std::string_view name : kCustomerFields) form_.SetText(name, "");
}

void AnalysisRecord::ClearCostNames() {
  for (std::string_view name : kCostNameFields) form_.SetText(name, "");
}

void AnalysisRecord::RebuildMemos() {
  std::vector<std::string> costs;
  // Adds one line per cost-name field in table order, empty ones included.
  for (std::string_view name : kCostNameFields) costs.push_back(form_.Text(name));
  form_.MemoNamed("COSTMEMO").SetLines(std::move(costs));

  std::vector<std::string> customer;
  const std::string& name = form_.Text("PREPFOR");
  const std::string& title = form_.Text("Titlefor");
  // A name "N" and a title "T" give the single line "N, T". When only one is set, that one is used
  // alone.
  if (!name.empty() && !title.empty()) customer.push_back(name + ", " + title);
  else if (!name.empty()) customer.push_back(name);
  else if (!title.empty()) customer.push_back(title);
  for (std::string_view field : {"Companyfor", "AddressFor", "AddressFor2", "ZipFor", "CountryFor"}) {
    if (!form_.Text(field).empty()) customer.push_back(form_.Text(field));
  }
  // The prefixes are the step-1 captions of the active language ("Phone:" in English).
  const std::pair<std::string_view, std::string_view> prefixed[] = {
      {"Telfor", "TelforCaption"}, {"Faxfor", "FaxforCaption"}, {"EmailFor", "EmailForCaption"}};
  for (const auto& [field, caption] : prefixed) {
    if (form_.Text(field).empty()) continue;
    const auto prefix = Translate(TextTable::MainWindow, TextSection::Captions, caption);
    // When the table has no entry, the caption key itself is used as the prefix. For example, a
    // phone of 555 gives "TelforCaption 555".
    customer.push_back(std::string(prefix.value_or(caption)) + " " + form_.Text(field));
  }
  form_.MemoNamed("PREPFORMEMO").SetLines(std::move(customer));
}

}  // namespace wattora
