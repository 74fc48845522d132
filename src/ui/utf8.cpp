/*
 * Counts, cuts and splits UTF-8 text by character and converts it to UTF-16. Every function steps
 * through the text with CharacterSize, so they all agree on where a character ends. A byte that
 * cannot begin a complete sequence counts as a one-byte character, so each loop advances at least
 * one byte.
 */
#include "ui/utf8.h"

namespace wattora {
namespace {

// Length in bytes of the character that starts at text[at].
std::size_t CharacterSize(std::string_view text, std::size_t at) {
  // Continuation bytes 0x80 to 0xBF and lead bytes from 0xF8 up fall through to size 1.
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  std::size_t size = 1;
  if (lead >= 0xF0 && lead < 0xF8) size = 4;
  else if (lead >= 0xE0) size = lead < 0xF0 ? 3 : 1;
  else if (lead >= 0xC0) size = 2;
  // A sequence cut off by the end of the text, or one followed by a byte not of the form 10xxxxxx,
  // is a single one-byte character.
  if (at + size > text.size()) return 1;
  for (std::size_t i = 1; i < size; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
  }
  return size;
}

}  // namespace

std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += CharacterSize(text, at)) ++count;
  return count;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxCharacters) {
  std::size_t at = 0;
  for (std::size_t count = 0; at < text.size() && count < maxCharacters; ++count) {
    at += CharacterSize(text, at);
  }
  return text.substr(0, at);
}

std::vector<std::string_view> Utf8Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t size = CharacterSize(text, at);
    characters.push_back(text.substr(at, size));
    at += size;
  }
  return characters;
}

std::u16string Utf16FromUtf8(std::string_view text) {
  std::u16string units;
  // A character never needs more UTF-16 units than it has bytes (four bytes give two units), so
  // this reservation is never exceeded.
  units.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t size = CharacterSize(text, at);
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    char32_t code = 0xFFFD;
    if (size == 1 && lead < 0x80) {
      code = lead;
    } else if (size > 1) {
      // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
      // four.
      code = lead & (0xFF >> (size + 1));
      for (std::size_t i = 1; i < size; ++i) code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    // For example, 0x1F600 minus 0x10000 is 0xF600. That gives 0xD800 + 0x3D = 0xD83D and 0xDC00 +
    // 0x200 = 0xDE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      units += static_cast<char16_t>(0xD800 + (code >> 10));
      units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      units += static_cast<char16_t>(code);
    }
    at += size;
  }
  return units;
}

}  // namespace wattora
