/*
 * Measures how wide a UTF-8 text prints in the report font by adding up per-character advance
 * widths from two fixed tables, one regular and one bold. ReportTextWidth walks the text with
 * NextCode, which decodes one code point and moves the cursor on. WidthOf maps each code point to
 * a width in thousandths of an em, and the total is scaled by the font height.
 */
#include "report/text_width.h"

#include <array>
#include <cstdint>

namespace wattora {
namespace {

// Advance widths in thousandths of an em of U+0020 to U+007E and U+00A0 to U+00FF.
constexpr std::size_t kWidthCount = 95 + 96;
// Indexes 0 to 94 hold U+0020 to U+007E and indexes 95 to 190 hold U+00A0 to U+00FF; kBold uses
// the same layout.
constexpr std::array<std::uint16_t, kWidthCount> kRegular = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584, 278,
    333, 556, 556, 556, 556, 260, 556, 333, 737, 370, 556, 584, 333, 737, 552, 400,
    549, 333, 333, 333, 576, 537, 333, 333, 333, 365, 556, 834, 834, 834, 611, 667,
    667, 667, 667, 667, 667, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278, 722,
    722, 778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611, 556,
    556, 556, 556, 556, 556, 889, 500, 556, 556, 556, 556, 278, 278, 278, 278, 556,
    556, 556, 556, 556, 556, 556, 549, 611, 556, 556, 556, 556, 500, 556, 500,
};
constexpr std::array<std::uint16_t, kWidthCount> kBold = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,
    333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584, 278,
    333, 556, 556, 556, 556, 280, 556, 333, 737, 370, 556, 584, 333, 737, 552, 400,
    549, 333, 333, 333, 576, 556, 333, 333, 333, 365, 556, 834, 834, 834, 611, 722,
    722, 722, 722, 722, 722, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278, 722,
    722, 778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611, 556,
    556, 556, 556, 556, 556, 889, 556, 556, 556, 556, 556, 278, 278, 278, 278, 611,
    611, 611, 611, 611, 611, 611, 549, 611, 611, 611, 611, 611, 556, 611, 556,
};
constexpr std::uint16_t kEuroWidth = 556;
// Every code point without a table entry counts as a full em, including the 0xFFFD that NextCode
// returns for malformed bytes.
constexpr std::uint16_t kOtherWidth = 1000;

std::uint16_t WidthOf(char32_t code, const std::array<std::uint16_t, kWidthCount>& widths) {
  if (code >= 0x20 && code <= 0x7E) return widths[code - 0x20];
  if (code >= 0xA0 && code <= 0xFF) return widths[95 + (code - 0xA0)];
  if (code == 0x20AC) return kEuroWidth;
  return kOtherWidth;
}

// The next code point of UTF-8 text from `at` on; a malformed byte counts as one character.
char32_t NextCode(std::string_view text, std::size_t& at) {
  // Requires at < text.size(), which the caller's loop ensures; the lead byte is always consumed,
  // so every call advances and the loop ends.
  const auto lead = static_cast<unsigned char>(text[at++]);
  int follow = 0;
  char32_t code = lead;
  if (lead >= 0xF0) {
    follow = 3;
    code = lead & 0x07;
  } else if (lead >= 0xE0) {
    follow = 2;
    code = lead & 0x0F;
  } else if (lead >= 0xC0) {
    follow = 1;
    code = lead & 0x1F;
  } else if (lead >= 0x80) {
    return 0xFFFD;
  }
  for (; follow > 0; --follow) {
    // A missing or non-continuation byte stops decoding without being consumed, so the next call
    // restarts at it. Example: C3 A9 gives (0x03 << 6) | 0x29 = U+00E9.
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return 0xFFFD;
    code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  return code;
}

}  // namespace

double ReportTextWidth(std::string_view text, double fontHeight, bool bold) {
  const auto& widths = bold ? kBold : kRegular;
  double thousandths = 0;
  for (std::size_t at = 0; at < text.size();) thousandths += WidthOf(NextCode(text, at), widths);
  // Example, regular, fontHeight 10: a space (278), a euro sign (556) and any CJK character (1000)
  // make 1834 thousandths, and 1834 / 1000 × 10 = 18.34.
  return thousandths / 1000 * fontHeight;
}

}  // namespace wattora
