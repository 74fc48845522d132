/*
 * Writes an AnalysisDocument out as analysis file text in the section order the reader expects.
 * Lines collects CRLF-ended lines and turns line breaks inside analysis texts into spaces.
 * FormatAnalysisFile writes the header, the single-value sections, the customer and cost lists,
 * the parameter lines, then "[INFO]" and any economics lines, and converts the whole text to
 * Windows-1252 at the end. WriteAnalysisFile saves that text, and ShortDateText gives the locale's
 * short date for the header.
 */
#include "files/analysis_file_writer.h"

#include <ctime>

#include "analysis/local_time.h"
#include "files/file_io.h"
#include "files/parameter_line.h"
#include "files/section_lines.h"
#include "files/windows1252.h"

#if defined(__unix__) || defined(__APPLE__)
#include <locale.h>
#define WATTORA_POSIX_LOCALE 1
#endif

namespace wattora {
namespace {

// "[INFO]" repeats the customer texts but the second address line (the fifth).
constexpr std::size_t kSecondAddressLine = 4;

class Lines {
 public:
  // A line of the file's own making: a section line, a parameter line.
  void Add(std::string_view line) {
    text_ += line;
    // Every line ends with CRLF, whatever the platform.
    text_ += "\r\n";
  }
  // A line that holds a text of the analysis.
  void Text(std::string_view text) {
    // A line break inside a text would split it into lines of other sections.
    std::string line;
    // Example: "Main\nStreet" is written as "Main Street".
    for (const char c : text) line += (c == '\r' || c == '\n') ? ' ' : c;
    Add(TextLine(line));
  }
  void Empty() { text_ += "\r\n"; }
  // A section line, an empty line, the value (left out when empty) and an empty line.
  void Value(std::string_view section, std::string_view value) {
    Add(section);
    Empty();
    // An empty value writes no line, so the reader leaves that field unset.
    if (!value.empty()) Text(value);
    Empty();
  }
  const std::string& Result() const { return text_; }

 private:
  std::string text_;
};

std::string_view ApplicationLine(int applicationType) {
  if (applicationType == kFileTypePump) return "PUMP";
  if (applicationType == kFileTypeCoolingTower) return "COOLING TOWER";
  return "FAN";
}

}  // namespace

std::string FormatAnalysisFile(const AnalysisDocument& document, std::string_view date) {
  Lines out;
  out.Add("[FILE INFO]");
  out.Empty();
  out.Add("FILE TYPE  : " + std::string(kFileMagic) + " " + std::string(kFileVersion));
  out.Add("DATE       : " + std::string(date));
  out.Empty();
  out.Value("[APPLICATION]", ApplicationLine(document.applicationType));
  out.Value("[CURVE]", document.horizontal ? "HORIZONTAL" : "NON-HORIZONTAL");
  out.Value("[PRESSURE]", std::to_string(document.pressureUnit));
  out.Value("[FLOW]", std::to_string(document.flowUnit));
  out.Value("[POWER]", std::to_string(document.powerUnit));
  out.Value("[CURRENCY]", std::to_string(document.currencyChoice));
  out.Value("[CURRENCY-C1]", document.currencySymbol);
  out.Value("[FLOWLOCK]", std::to_string(document.flowLock));
  out.Value("[SYSTEM]", std::to_string(document.systemCode));
  out.Value("[PROJECT NAME]", document.projectName);
  out.Add("[CUSTOMER INFO]");
  // All ten customer texts are written, empty ones too, so the reader puts each back in its own
  // place.
  for (const std::string& text : document.customer) out.Text(text);
  out.Add("[COST INFO]");
  // Only the names held are written; the reader drops trailing empty names, so the list reads back
  // the same.
  for (const std::string& name : document.costNames) out.Text(name);
  out.Empty();
  out.Add("[DATA RUXS]");
  out.Empty();
  for (const DocumentParameter& parameter : document.parameters) out.Add(FormatParameterLine(parameter));
  out.Empty();
  out.Add("[INFO]");
  // Nine texts follow "[INFO]": the ten customer texts minus the fifth.
  for (std::size_t i = 0; i < document.customer.size(); ++i) {
    if (i != kSecondAddressLine) out.Text(document.customer[i]);
  }
  // Economics lines go after the "[INFO]" lines, where the reader looks for them once kInfoLines
  // lines have passed.
  if (document.economics) {
    out.Add(kEconomicsSectionLine);
    for (const std::string& line : *document.economics) out.Text(line);
  }
  // The text is converted once at the end, so section and parameter lines pass through the
  // conversion too.
  return Utf8ToWindows1252(out.Result());
}

bool WriteAnalysisFile(const AnalysisDocument& document, std::string_view path, std::string_view date) {
  // An empty path gives false without formatting or saving anything.
  return !path.empty() && SaveFileBytes(PathFromUtf8(path), FormatAnalysisFile(document, date));
}

std::string ShortDateText() {
  const std::tm local = LocalTimeNow();
  char buffer[64];
  std::size_t size = 0;
#ifdef WATTORA_POSIX_LOCALE
  // The user's time locale is used for "%x"; if newlocale fails or writes nothing, strftime in the
  // current C locale is used instead.
  locale_t locale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
  if (locale != static_cast<locale_t>(nullptr)) {
    size = strftime_l(buffer, sizeof buffer, "%x", &local, locale);
    freelocale(locale);
  }
#endif
  // A size of 0 from both calls gives an empty string.
  if (size == 0) size = std::strftime(buffer, sizeof buffer, "%x", &local);
  return std::string(buffer, size);
}

}  // namespace wattora
