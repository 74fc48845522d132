/*
 * Checks how display numbers are written and read. FormatDisplayNumber groups digits and rounds to
 * the requested decimals. ParseDisplayNumber reads such text back and gives 0 for text it cannot
 * read. ApplyNumberNotation picks the separators for notations 1 and 2 and for the automatic
 * notation 0. Whole numbers are compared with a reference built from the fixed notation of
 * std::to_chars, over random values and edge cases, in both notations.
 */
#include "analysis/number_notation.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

namespace wattora {
namespace {

// The locale pair gives the decimal separator first and the thousands separator second, as the
// automatic-notation test shows.
UnitSettings WithNotation(int notation, NumberSeparators locale = {".", ","}) {
  UnitSettings units;
  ApplyNumberNotation(units, notation, locale);
  return units;
}

struct FormatCase {
  double value;
  int decimals;
  const char* notation1;
  const char* notation2;
  // Prints the notation-1 text, so a failing case is named by it.
  friend std::ostream& operator<<(std::ostream& os, const FormatCase& c) { return os << c.notation1; }
};

class FormatDisplay : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatDisplay, WritesBothNotations) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatDisplayNumber(WithNotation(1), c.value, c.decimals), c.notation1);
  EXPECT_EQ(FormatDisplayNumber(WithNotation(2), c.value, c.decimals), c.notation2);
}

// At most three separators are written, so digits above the billions stay ungrouped: 1234567890123
// gives "1234,567,890,123".
INSTANTIATE_TEST_SUITE_P(
    Examples, FormatDisplay,
    ::testing::Values(FormatCase{1234567.891, 2, "1,234,567.89", "1.234.567,89"},
                      FormatCase{-0.5, 1, "-0.5", "-0,5"},
                      FormatCase{15000, 0, "15,000", "15.000"},
                      FormatCase{1234.5, 1, "1,234.5", "1.234,5"},
                      FormatCase{999.7, 0, "1000", "1000"},  // separator test before rounding
                      FormatCase{999.9, 2, "999.90", "999,90"},
                      FormatCase{1000, 4, "1,000.0000", "1.000,0000"},
                      FormatCase{-1234567890.5, 1, "-1,234,567,890.5", "-1.234.567.890,5"},
                      FormatCase{1234567890123.0, 0, "1234,567,890,123", "1234.567.890.123"},
                      FormatCase{0, 3, "0.000", "0,000"},
                      FormatCase{7, 1, "7.0", "7,0"},
                      // Whole numbers: ties go to the even neighbour.
                      FormatCase{0.5, 0, "0", "0"},
                      FormatCase{1.5, 0, "2", "2"},
                      FormatCase{2.5, 0, "2", "2"},
                      FormatCase{-3.5, 0, "-4", "-4"},
                      FormatCase{4503599627370495.5, 0, "4503599,627,370,496",
                                 "4503599.627.370.496"},
                      FormatCase{9007199254740993.0, 0, "9007199,254,740,992",
                                 "9007199.254.740.992"},
                      FormatCase{1e20, 0, "100000000000,000,000,000", "100000000000.000.000.000"}));

// The digits of the fixed notation of to_chars, grouped as display numbers group them: a
// separator for each of 1,000, 1,000,000 and 1,000,000,000 the magnitude reaches.
std::string FixedNotationReference(const UnitSettings& units, double value) {
  // 400 bytes hold the 309 integer digits of values as large as 1.7e308.
  char fixed[400];
  const auto [end, ec] =
      std::to_chars(fixed, fixed + sizeof fixed, std::fabs(value), std::chars_format::fixed, 0);
  EXPECT_EQ(ec, std::errc());
  const std::string digits(fixed, end);
  const double magnitude = std::fabs(value);
  // Each threshold reached adds one separator. For example, 1234567.891 reaches 1e3 and 1e6, so
  // groups is 2: to_chars writes "1234568", and the text becomes "1", ",234", ",568".
  const int groups = (magnitude >= 1e3) + (magnitude >= 1e6) + (magnitude >= 1e9);
  // -0.0 does not compare below 0, so it gets no minus sign.
  std::string text = value < 0 ? "-" : "";
  text += digits.substr(0, digits.size() - 3 * groups);
  for (int g = groups; g > 0; --g) {
    text += units.ThousandsSeparator;
    text += digits.substr(digits.size() - 3 * g, 3);
  }
  return text;
}

// Whole numbers are written as the fixed notation of to_chars writes them, for magnitudes
// the integer digits serve and for those beyond, ties and negatives, in both notations.
TEST(NumberNotation, WholeNumbersAreTheFixedNotationsDigits) {
  const UnitSettings notations[] = {WithNotation(1), WithNotation(2)};
  // A fixed seed makes every run draw the same values.
  std::mt19937_64 rng(11);
  for (int i = 0; i < 20000; ++i) {
    // rng() >> 11 leaves a 53-bit integer, which a double holds exactly. Scaling it down by up to
    // 63 binary places spreads the values from large whole numbers down to small fractions.
    const double magnitude =
        std::ldexp(static_cast<double>(rng() >> 11), -static_cast<int>(rng() % 64));
    // When i % 4 is below 2, one half is added to the floor, which makes a tie. Odd i are negated,
    // so every pairing of sign and tie occurs.
    double value = i % 4 < 2 ? std::floor(magnitude) + 0.5 : magnitude;  // ties, half of them
    if (i % 2 == 1) value = -value;
    for (const UnitSettings& units : notations) {
      ASSERT_EQ(FormatDisplayNumber(units, value, 0), FixedNotationReference(units, value))
          << value;
    }
  }
  // Beyond the integer digits, and at the edges of their range.
  for (const double value : {9007199254740991.0, 9007199254740992.0, -9007199254740994.0,
                             4503599627370495.5, -4503599627370496.5, 1e15 + 0.5, 1.7e308,
                             -1e22, 0.49999999999999994, -0.5, -0.0, 5e-324}) {
    for (const UnitSettings& units : notations) {
      EXPECT_EQ(FormatDisplayNumber(units, value, 0), FixedNotationReference(units, value))
          << value;
    }
  }
}

struct ParseCase {
  int notation;
  const char* text;
  double value;
  friend std::ostream& operator<<(std::ostream& os, const ParseCase& c) {
    return os << c.notation << " '" << c.text << "'";
  }
};

class ParseDisplay : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDisplay, Reads) {
  const ParseCase& c = GetParam();
  // EXPECT_DOUBLE_EQ allows a few units in the last place.
  EXPECT_DOUBLE_EQ(ParseDisplayNumber(WithNotation(c.notation), c.text), c.value) << c.text;
}

// Thousands separators are dropped before reading and leading spaces are skipped. Exponents are
// accepted, but "inf" and the overflowing "1e999" give 0, like text that is no number.
INSTANTIATE_TEST_SUITE_P(
    Examples, ParseDisplay,
    ::testing::Values(ParseCase{2, "1.234,5", 1234.5}, ParseCase{1, "1,234.5", 1234.5},
                      ParseCase{1, "1,2,3", 123},  // thousands separators vanish anywhere
                      ParseCase{2, "1,2,3", 0},    // two decimal points: not a number
                      ParseCase{1, "", 0}, ParseCase{1, "  42", 42}, ParseCase{1, "-3.5", -3.5},
                      ParseCase{1, "1e3", 1000}, ParseCase{1, "abc", 0}, ParseCase{1, "inf", 0},
                      ParseCase{1, "1e999", 0}, ParseCase{2, "0,1", 0.1}));

TEST(NumberNotation, ParseOfFormatRoundTrips) {
  for (int notation : {1, 2}) {
    UnitSettings units = WithNotation(notation);
    for (double v : {0.0, 1.5, 999.99, 1000.0, 123456.78, 98765432.1}) {
      // Each value has at most two decimals, so formatting with two loses nothing and the text
      // reads back to the same value.
      EXPECT_DOUBLE_EQ(ParseDisplayNumber(units, FormatDisplayNumber(units, v, 2)), v);
    }
  }
}

TEST(NumberNotation, AutomaticFollowsTheLocaleUnlessItsSeparatorsAreUnusable) {
  UnitSettings german = WithNotation(0, {",", "."});
  EXPECT_EQ(german.DecimalSeparator, ",");
  EXPECT_EQ(german.ThousandsSeparator, ".");
  // Identical locale separators cannot be told apart, so the notation falls back to a point
  // decimal and comma thousands. An empty thousands separator falls back to the comma.
  UnitSettings same = WithNotation(0, {".", "."});
  EXPECT_EQ(same.DecimalSeparator, ".");
  EXPECT_EQ(same.ThousandsSeparator, ",");
  UnitSettings none = WithNotation(0, {".", ""});
  EXPECT_EQ(none.ThousandsSeparator, ",");
  // A locale separator of several bytes (a narrow no-break space) is one separator.
  UnitSettings french = WithNotation(0, {",", "\xE2\x80\xAF"});
  EXPECT_EQ(FormatDisplayNumber(french, 1234.5, 1), "1\xE2\x80\xAF" "234,5");
  EXPECT_DOUBLE_EQ(ParseDisplayNumber(french, "1\xE2\x80\xAF" "234,5"), 1234.5);
}

TEST(NumberNotation, ReformatFixedTextReadsPointNotation) {
  // The input is read with a point as decimal whatever the notation, so "1234.567" rounds to
  // "1.234,57". Text that cannot be read becomes zero at the requested decimals.
  EXPECT_EQ(ReformatFixedText(WithNotation(2), "1234.567", 2), "1.234,57");
  EXPECT_EQ(ReformatFixedText(WithNotation(1), "bad", 1), "0.0");
}

}  // namespace
}  // namespace wattora
