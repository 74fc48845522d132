/*
 * Converts between parameter entries and the text lines that store them in an analysis file.
 * DocumentParameterOf keeps the value within the entry's limits, picks its decimals from the step
 * and joins the unit and the description into the note. FormatParameterLine lays these out in
 * fixed columns, and ParseParameterLine reads such a line back, telling ignored lines from
 * malformed ones and from assignments.
 */
#include "files/parameter_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "analysis/utf8.h"

namespace wattora {
namespace {

// "P001=A1-01=" takes 11 characters, so a value "24;" fills 3 of the 15 columns, 12 spaces follow,
// and the note starts at index 26.
constexpr std::size_t kValueFieldWidth = 15;
constexpr std::size_t kUnitFieldWidth = 7;
// Zero-based indices of the value field: it starts at character 12, and its ";" stands at
// character 30 at the latest.
constexpr std::size_t kValueStart = 11;
constexpr std::size_t kValueLimit = 30;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void AppendPadded(std::string& out, std::string_view text, std::size_t width) {
  out += text;
  for (std::size_t n = Utf8Length(text); n < width; ++n) out += ' ';
}

std::string ZeroPadded(int value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

ParameterLine Malformed() {
  ParameterLine line;
  line.kind = ParameterLineKind::Malformed;
  return line;
}

// The value as the reader takes it without a question: within the entry's limits. A field left
// empty holds 0, below the minimum of most parameters; it is written as the minimum, the value
// the field would show after leaving it.
float WrittenValue(const ParameterEntry& entry) {
  // An unset (NaN) value falls back to the default, and limits given the wrong way round leave the
  // value as it is; otherwise min 0, max 100 and current 150 write 100.
  if (std::isnan(entry.currentValue)) return entry.defaultValue;
  if (entry.minValue > entry.maxValue) return entry.currentValue;
  return std::clamp(entry.currentValue, entry.minValue, entry.maxValue);
}

}  // namespace

int FileDecimals(float step) {
  if (step == 1.0f) return 0;
  if (step == 10.0f) return 1;
  if (step == 100.0f) return 2;
  if (step == 1000.0f) return 3;
  return 4;
}

std::string FixedText(double value, int decimals) {
  // Infinity and NaN are written as 0; a decimals count too large for the buffer also gives "0".
  if (!std::isfinite(value)) value = 0;
  char buffer[400];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (error != std::errc()) return "0";
  std::string text(buffer, end);
  // -0.001 with 2 decimals gives "-0.00", which holds nothing but "-", "0" and ".", so the sign is
  // dropped and "0.00" remains.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

DocumentParameter DocumentParameterOf(const ParameterEntry& entry) {
  DocumentParameter parameter;
  parameter.position = entry.position;
  parameter.groupLetter = entry.groupLetter;
  parameter.groupDigit = entry.groupDigit;
  parameter.number = entry.number;
  parameter.value = WrittenValue(entry);
  parameter.decimals = FileDecimals(entry.step);
  AppendPadded(parameter.note, entry.unitText, kUnitFieldWidth);
  parameter.note += entry.description;
  return parameter;
}

std::string FormatParameterLine(const DocumentParameter& parameter) {
  std::string line = "P";
  line += ZeroPadded(parameter.position, 3);
  line += '=';
  line += parameter.groupLetter;
  line += parameter.groupDigit;
  line += '-';
  line += ZeroPadded(parameter.number, 2);
  line += '=';
  std::string value = FixedText(parameter.value, parameter.decimals);
  value += ';';
  AppendPadded(line, value, kValueFieldWidth);
  line += parameter.note;
  return line;
}

std::string FormatParameterLine(const ParameterEntry& entry) {
  return FormatParameterLine(DocumentParameterOf(entry));
}

ParameterLine ParseParameterLine(std::string_view t) {
  // Any other line, such as one with a group other than A1 or a section heading, keeps the default
  // kind Ignored and raises no message.
  if (t.size() < 12 || t[0] != 'P' || t[5] != 'A' || t[6] != '1' || t[7] != '-' ||
      !IsDigit(t[8]) || !IsDigit(t[9])) {
    return {};
  }
  ParameterLine line;
  bool separator = false;
  // The position is the digits from index 1 up to the first ",", ":" or "=" found by index 4;
  // "P1234A1-01..." has no separator there and is malformed.
  for (std::size_t i = 1; i < 5; ++i) {
    const char c = t[i];
    if (IsDigit(c)) {
      line.position = line.position * 10 + (c - '0');
    } else if (c == ',' || c == ':' || c == '=') {
      separator = true;
      break;
    } else {
      return Malformed();
    }
  }
  if (!separator) return Malformed();

  std::size_t end = kValueStart;
  for (;; ++end) {
    // The value must close with ";" before index 30 and before the line ends.
    if (end >= kValueLimit || end >= t.size()) return Malformed();
    const char c = t[end];
    if (c == ';') {
      if (end == kValueStart) return Malformed();
      break;
    }
    if (!IsDigit(c) && c != '-' && c != '.') return Malformed();
  }
  if (line.position == 0) return Malformed();

  // Only digits, "-" and "." were collected, but not every such text is a number ("-",
  // "1.2.3", "5-"): those lines are malformed too.
  const std::string_view text = t.substr(kValueStart, end - kValueStart);
  auto [ptr, error] =
      std::from_chars(text.data(), text.data() + text.size(), line.value, std::chars_format::fixed);
  if (error != std::errc() || ptr != text.data() + text.size()) return Malformed();

  // "24.50" records 2 decimals; a value without a point keeps 0.
  if (const std::size_t point = text.find('.'); point != std::string_view::npos) {
    line.decimals = static_cast<int>(text.size() - point - 1);
  }
  line.note = t.substr(end + 1);
  // When the rest is all spaces, find_first_not_of gives npos and min clips it to the size, which
  // leaves an empty note.
  line.note.remove_prefix(std::min(line.note.find_first_not_of(' '), line.note.size()));
  line.kind = ParameterLineKind::Assignment;
  line.groupLetter = t[5];
  line.groupDigit = t[6];
  line.number = (t[8] - '0') * 10 + (t[9] - '0');
  return line;
}

}  // namespace wattora
