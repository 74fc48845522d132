#include "analysis/utf8.h"

#include <gtest/gtest.h>

#include "app/cli/json_writer.h"

namespace wattora {
namespace {

constexpr std::string_view kBad = "\xEF\xBF\xBD";  // U+FFFD

std::string Bad(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += kBad;
  return text;
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
  struct Case {
    std::string text;
    std::string valid;
    std::size_t length;
  };
  const Case cases[] = {
      {"plain", "plain", 5},
      {"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", 3},  // 2, 3 and 4 bytes
      {"\xEF\xBF\xBD", "\xEF\xBF\xBD", 1},
      {"a\x80z", "a" + Bad(1) + "z", 3},                     // a stray continuation byte
      {"\xE2\x82", Bad(2), 2},                               // cut short at the end
      {"\xE2\x82x", Bad(2) + "x", 3},                        // cut short by another character
      {"\xC0\x80", Bad(2), 2},                               // overlong NUL
      {"\xE0\x80\xAF", Bad(3), 3},                           // overlong "/"
      {"\xED\xA0\x80", Bad(3), 3},                           // a surrogate
      {"\xF4\x90\x80\x80", Bad(4), 4},                       // above U+10FFFF
      {"\xF5\x80", Bad(2), 2},
      {"\xFF", Bad(1), 1},
      {std::string("a\0b", 3), std::string("a\0b", 3), 3},  // NUL is a character
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ValidUtf8(c.text), c.valid) << c.text;
    EXPECT_EQ(Utf8Length(c.text), c.length) << c.text;
    EXPECT_EQ(ValidUtf8(c.valid), c.valid) << c.text;
  }
  EXPECT_EQ(Utf8Prefix("\xC3\xA4\x80z", 2), "\xC3\xA4\x80");
}

// A command line and locale texts on Windows arrive as UTF-16.
TEST(Utf8, Utf16TextBecomesUtf8) {
  struct Case {
    std::u16string units;
    std::string text;
  };
  const Case cases[] = {
      {u"", ""},
      {u"Z:\\examples\\a.DMC", "Z:\\examples\\a.DMC"},
      {u"\u00E4\u20AC\U0001F600", "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80"},  // 2, 3 and 4 bytes
      {u"\u007F\u0080\u07FF\u0800\uFFFF", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},  // the edges
      {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
      {std::u16string{u'a', char16_t(0xD83D)}, "a" + Bad(1)},                    // a high surrogate at the end
      {std::u16string{char16_t(0xD83D), u'x'}, Bad(1) + "x"},                    // one without its pair
      {std::u16string{char16_t(0xDE00), char16_t(0xD83D)}, Bad(2)},              // a low one first
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8FromUtf16(c.units), c.text) << c.text;
    if (c.text.find(kBad) == std::string::npos) {
      EXPECT_EQ(Utf16FromUtf8(c.text), c.units) << c.text;
    }
  }
}

TEST(Utf8, JsonStringsAreValidUtf8) {
  EXPECT_EQ(JsonQuoted("\"\xFF\n\xC3\xA4\x01"), "\"\\\"" + Bad(1) + "\\n\xC3\xA4\\u0001\"");
}

}  // namespace
}  // namespace wattora
