/*
 * Converts between numbers and the text shown in fields and labels, using the decimal and
 * thousands separators kept in UnitSettings. Those separators come from the notation setting,
 * which is either a fixed pair or the operating system's user locale. Formatting writes fixed
 * notation with 0 to 4 decimals and adds thousands separators. Parsing removes thousands
 * separators, turns the decimal separator into "." and then accepts only a complete, finite
 * decimal number, reading anything else as 0. RoundThroughText gives the value a person sees at a
 * given number of decimals.
 */
#include "analysis/number_notation.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>

#include "analysis/utf8.h"

#if defined(_WIN32)
#include "analysis/windows_api.h"
#else
#include <langinfo.h>
#include <locale.h>
#endif

namespace wattora {
namespace {

const NumberSeparators kDefaultSeparators{".", ","};

// An empty separator never matches. Without this, ParseDisplayNumber would advance by zero
// characters and never leave its loop.
bool Contains(std::string_view text, std::size_t at, std::string_view part) {
  return !part.empty() && text.substr(at, part.size()) == part;
}

// Below this every double is a whole number or lies between two whole numbers that the
// integer type holds exactly.
constexpr double kExactWholeNumbers = 9007199254740992.0;  // 2^53

// The digits of a magnitude without decimals, rounded to the nearest whole number with ties
// to even, as the fixed notation of to_chars writes them but by integer arithmetic; nullptr
// when the magnitude is too large for it or decimals are asked for.
char* WholeDigits(char* digits, std::size_t size, double magnitude, int decimals) {
  // The test is written as a negation so that NaN fails it too and takes the to_chars path.
  if (decimals != 0 || !(magnitude < kExactWholeNumbers)) return nullptr;
  const double below = std::floor(magnitude);
  const double fraction = magnitude - below;  // exact
  auto whole = static_cast<std::uint64_t>(below);
  // Rounds ties to even. For example, 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3.
  if (fraction > 0.5 || (fraction == 0.5 && whole % 2 == 1)) ++whole;
  return std::to_chars(digits, digits + size, whole).ptr;
}

}  // namespace

#if defined(_WIN32)

namespace {

// One text of the user's regional settings, as UTF-8.
std::string UserLocaleText(LCTYPE what) {
  wchar_t buffer[16] = {};
  const int size = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, what, buffer, static_cast<int>(std::size(buffer)));
  // The returned size counts the terminating null. A size of 0 means failure and 1 means an empty
  // text, and both give an empty string.
  if (size <= 1) return {};
  const std::u16string units(buffer, buffer + size - 1);
  return Utf8FromUtf16(units);
}

}  // namespace

NumberSeparators LocaleSeparators() {
  NumberSeparators result = kDefaultSeparators;
  const std::string d = UserLocaleText(LOCALE_SDECIMAL);
  const std::string t = UserLocaleText(LOCALE_STHOUSAND);
  // Empty or equal separators would make parsing ambiguous, so the default pair is kept in those
  // cases.
  if (!d.empty() && !t.empty() && d != t) result = {d, t};
  return result;
}

#else

NumberSeparators LocaleSeparators() {
  NumberSeparators result = kDefaultSeparators;
  // The empty name takes the numeric settings from the environment. This reads the settings
  // without changing the process's global locale.
  locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return result;
  const char* decimal = nl_langinfo_l(RADIXCHAR, locale);
  const char* thousands = nl_langinfo_l(THOUSEP, locale);
  std::string d = decimal ? decimal : "";
  std::string t = thousands ? thousands : "";
  // The strings returned by nl_langinfo_l belong to the locale object, so they are copied before
  // the locale is freed.
  freelocale(locale);
  // The C locale gives no thousands separator, so it keeps the default pair.
  if (!d.empty() && !t.empty() && d != t) result = {d, t};
  return result;
}

#endif

// Any notation other than 1 or 2, including negative values, takes the locale branch.
NumberSeparators SeparatorsForNotation(int notation, const NumberSeparators& locale) {
  switch (notation) {
    case 1: return {".", ","};
    case 2: return {",", "."};
    default:
      if (locale.decimal.empty() || locale.thousands.empty() || locale.decimal == locale.thousands) {
        return kDefaultSeparators;
      }
      return locale;
  }
}

void ApplyNumberNotation(UnitSettings& units, int notation) {
  // The locale is queried only for notation 0.
  ApplyNumberNotation(units, notation, notation == 0 ? LocaleSeparators() : kDefaultSeparators);
}

void ApplyNumberNotation(UnitSettings& units, int notation, const NumberSeparators& locale) {
  NumberSeparators pair = SeparatorsForNotation(notation, locale);
  // A notation outside 0 to 2 is stored as 0.
  units.NumberNotation = (notation >= 0 && notation <= 2) ? notation : 0;
  units.DecimalSeparator = std::move(pair.decimal);
  units.ThousandsSeparator = std::move(pair.thousands);
}

void AppendDisplayNumber(std::string& out, const UnitSettings& units, double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 4) decimals = 4;
  // NaN and infinity are shown as 0, and decimals are clamped to the range 0 to 4.
  if (!std::isfinite(value)) value = 0;
  const bool negative = value < 0;
  const double magnitude = std::fabs(value);

  char digits[400];
  char* end = WholeDigits(digits, sizeof digits, magnitude, decimals);
  if (end == nullptr) {
    // A buffer of 400 characters is enough for the largest double in fixed notation with 4
    // decimals.
    const auto [fixedEnd, ec] = std::to_chars(digits, digits + sizeof digits, magnitude,
                                              std::chars_format::fixed, decimals);
    end = fixedEnd;
    if (ec != std::errc()) {
      end = digits;
      *end++ = '0';
    }
  }
  const std::string_view fixed(digits, static_cast<std::size_t>(end - digits));
  // For example, "1234.50" with 2 decimals has 7 characters, and 7 − 2 − 1 leaves 4 integer
  // digits.
  const std::size_t integerDigits = decimals > 0 ? fixed.size() - decimals - 1 : fixed.size();

  int separators = 0;
  if (magnitude >= 1000) ++separators;
  if (magnitude >= 1000000) ++separators;
  // There are at most three separators. For example, 1234567.891 with 2 decimals gives fixed
  // "1234567.89", 7 integer digits and 2 separators, with the first group starting at digit 1, so
  // the result is "1,234,567.89".
  if (magnitude >= 1000000000) ++separators;
  // The first separator goes before this digit; the others follow every 3 digits. An
  // integer part of n digits with k separators always has n > 3k.
  const std::size_t firstGroup = integerDigits - 3 * static_cast<std::size_t>(separators);

  if (negative) out += '-';
  for (std::size_t i = 0; i < integerDigits; ++i) {
    if (separators > 0 && i >= firstGroup && (i - firstGroup) % 3 == 0 &&
        static_cast<int>((i - firstGroup) / 3) < separators) {
      out += units.ThousandsSeparator;
    }
    out += fixed[i];
  }
  if (decimals > 0) {
    out += units.DecimalSeparator;
    out.append(fixed.substr(integerDigits + 1));
  }
}

std::string FormatDisplayNumber(const UnitSettings& units, double value, int decimals) {
  std::string out;
  AppendDisplayNumber(out, units, value, decimals);
  return out;
}

// Only spaces are trimmed. The sign is handled here and one further sign is rejected, so "+5" and
// "-5" are read but "--5" is not.
bool ReadPlainNumber(std::string_view text, double& value) {
  std::size_t begin = 0;
  while (begin < text.size() && text[begin] == ' ') ++begin;
  std::size_t end = text.size();
  while (end > begin && text[end - 1] == ' ') --end;
  std::string_view number = text.substr(begin, end - begin);
  if (number.empty()) return false;
  bool negative = false;
  if (number.front() == '+' || number.front() == '-') {
    negative = number.front() == '-';
    number.remove_prefix(1);
    if (number.empty() || number.front() == '+' || number.front() == '-') return false;
  }
  double parsed = 0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), parsed,
                                   std::chars_format::general);
  if (ec == std::errc::result_out_of_range) return false;
  if (ec != std::errc() || ptr != number.data() + number.size()) return false;
  // from_chars also accepts "inf" and "nan", so those are rejected here. Overflowing text such as
  // "1e400" was already rejected as out of range.
  if (!std::isfinite(parsed)) return false;
  value = negative ? -parsed : parsed;
  return true;
}

// At each position the decimal separator is tried before the thousands separator. With "," as
// decimal and "." as thousands, "1.234,5" becomes "1234.5", and "3.5" becomes "35".
double ParseDisplayNumber(const UnitSettings& units, std::string_view text) {
  char buffer[128];
  std::size_t length = 0;
  const std::string_view decimal = units.DecimalSeparator;
  const std::string_view thousands = units.ThousandsSeparator;
  for (std::size_t i = 0; i < text.size();) {
    if (Contains(text, i, decimal)) {
      if (length < sizeof buffer) buffer[length++] = '.';
      i += decimal.size();
    } else if (Contains(text, i, thousands)) {
      i += thousands.size();
    } else {
      if (length < sizeof buffer) buffer[length++] = text[i];
      ++i;
    }
    // Text that fills the 128-character buffer reads as 0.
    if (length == sizeof buffer) return 0;  // far longer than any number
  }
  double value = 0;
  if (!ReadPlainNumber(std::string_view(buffer, length), value)) return 0;
  return value;
}

std::string ReformatFixedText(const UnitSettings& units, std::string_view text, int decimals) {
  double value = 0;
  // Text that is not a plain number is shown as 0.
  if (!ReadPlainNumber(text, value)) value = 0;
  return FormatDisplayNumber(units, value, decimals);
}

// to_chars rounds the exact binary value. For example, 2.675 is stored just below 2.675, so with 2
// decimals it is written as "2.67" and read back as 2.67. NaN, infinity and a failed conversion
// return the value unchanged.
double RoundThroughText(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  char text[400];  // room for the largest double in fixed notation
  const auto [end, ec] =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  if (ec != std::errc()) return value;
  double rounded = value;
  if (!ReadPlainNumber(std::string_view(text, static_cast<std::size_t>(end - text)), rounded)) {
    return value;
  }
  return rounded;
}

std::string RoundedDisplayText(const UnitSettings& units, double value, int decimals) {
  return FormatDisplayNumber(units, RoundThroughText(value, decimals), decimals);
}

// Accepts Backspace, single digits and a key equal to one of the separators. A minus sign is not
// accepted.
bool FilterNumericKey(const UnitSettings& units, std::string_view key) {
  if (key == "\b") return true;
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return true;
  return key == units.DecimalSeparator || key == units.ThousandsSeparator;
}

}  // namespace wattora
