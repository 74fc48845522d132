/*
 * Validates, counts and converts UTF-8 text. SequenceSize finds the length of the well-formed
 * sequence at a position, or 0. CharacterSize turns that 0 into a one-byte character, so counting,
 * prefixing and splitting all walk the text the same way. ValidUtf8 and Utf16FromUtf8 use
 * SequenceSize directly and put U+FFFD in place of each malformed byte. Utf8FromUtf16 encodes
 * back, joining surrogate pairs.
 */
#include "analysis/utf8.h"

namespace wattora {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

bool InRange(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

// Length in bytes of the well-formed sequence that starts at text[at], or 0 when none does.
// The second byte's range excludes overlong forms, surrogates and code points above U+10FFFF.
std::size_t SequenceSize(std::string_view text, std::size_t at) {
  // The caller must pass at < text.size(). Bytes beyond the lead are read only after the bounds
  // check below.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t size = 0;
  unsigned char low = 0x80, high = 0xBF;
  // Leads C0 and C1 (always overlong), F5 and above, and bare continuation bytes give 0.
  if (InRange(lead, 0xC2, 0xDF)) size = 2;
  else if (InRange(lead, 0xE0, 0xEF)) size = 3;
  else if (InRange(lead, 0xF0, 0xF4)) size = 4;
  else return 0;
  // Narrowing the second byte rejects overlong forms such as E0 80 80, surrogates such as ED A0
  // 80, and code points above U+10FFFF such as F4 90 ….
  if (lead == 0xE0) low = 0xA0;
  else if (lead == 0xED) high = 0x9F;
  else if (lead == 0xF0) low = 0x90;
  else if (lead == 0xF4) high = 0x8F;
  // A truncated sequence gives 0, so only its lead is malformed and each following continuation
  // byte is checked on its own. For example "\xE2\x82" at the end counts as two characters.
  if (at + size > text.size() || !InRange(byte(1), low, high)) return 0;
  for (std::size_t i = 2; i < size; ++i) {
    if (!InRange(byte(i), 0x80, 0xBF)) return 0;
  }
  return size;
}

// Length in bytes of the character that starts at text[at]: a malformed byte is one.
std::size_t CharacterSize(std::string_view text, std::size_t at) {
  const std::size_t size = SequenceSize(text, at);
  return size == 0 ? 1 : size;
}

}  // namespace

std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += CharacterSize(text, at)) ++count;
  return count;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxCharacters) {
  std::size_t at = 0;
  // A limit of 0 gives an empty view. The cut never falls inside a well-formed sequence, and a
  // limit above the count returns the whole text.
  for (std::size_t count = 0; at < text.size() && count < maxCharacters; ++count) {
    at += CharacterSize(text, at);
  }
  return text.substr(0, at);
}

std::vector<std::string_view> Utf8Characters(std::string_view text) {
  // Each piece views into `text` and is valid only while that storage lives.
  std::vector<std::string_view> characters;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t size = CharacterSize(text, at);
    characters.push_back(text.substr(at, size));
    at += size;
  }
  return characters;
}

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  // Only a lower bound, since each malformed byte grows to three bytes.
  valid.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t size = SequenceSize(text, at);
    if (size == 0) {
      valid += kReplacementCharacter;
      // Advancing one byte lets the rest of a broken sequence be checked again, so each of its
      // bytes gets its own replacement.
      ++at;
    } else {
      valid.append(text, at, size);
      at += size;
    }
  }
  return valid;
}

std::u16string Utf16FromUtf8(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t size = SequenceSize(text, at);
    char32_t code = 0xFFFD;
    if (size == 1) {
      code = static_cast<unsigned char>(text[at]);
    } else if (size > 1) {
      // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for sizes 2, 3 and 4. For
      // example C3 A9 gives (0x03 << 6) | 0x29 = U+00E9.
      code = static_cast<unsigned char>(text[at]) & (0xFF >> (size + 1));
      for (std::size_t i = 1; i < size; ++i) code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    // For example U+1F600 minus 0x10000 is 0xF600, which gives the pair D83D DE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      units += static_cast<char16_t>(0xD800 + (code >> 10));
      units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      units += static_cast<char16_t>(code);
    }
    at += size == 0 ? 1 : size;
  }
  return units;
}

std::string Utf8FromUtf16(std::u16string_view units) {
  std::string text;
  text.reserve(units.size());
  for (std::size_t at = 0; at < units.size(); ++at) {
    char32_t code = units[at];
    if (code >= 0xD800 && code <= 0xDFFF) {
      // A high surrogate pairs only with a directly following low one. A lone high or low unit
      // becomes U+FFFD, and an unpaired next unit is handled on its own pass.
      const bool paired = code <= 0xDBFF && at + 1 < units.size() && units[at + 1] >= 0xDC00 && units[at + 1] <= 0xDFFF;
      if (paired) {
        // For example D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        code = 0x10000 + ((code - 0xD800) << 10) + (units[at + 1] - 0xDC00);
        ++at;
      } else {
        code = 0xFFFD;
      }
    }
    // The number of bytes follows the magnitude of the code point. Code is at most U+10FFFF here,
    // so the four-byte lead stays within F4.
    if (code < 0x80) {
      text += static_cast<char>(code);
    } else if (code < 0x800) {
      text += static_cast<char>(0xC0 | (code >> 6));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      text += static_cast<char>(0xE0 | (code >> 12));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | (code >> 18));
      text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return text;
}

}  // namespace wattora
