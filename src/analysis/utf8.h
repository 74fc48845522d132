#pragma once
// Character counts of UTF-8 text: limits of text fields are in characters, not bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wattora {

// Number of characters (code points; a byte that starts no well-formed sequence counts as
// one).
std::size_t Utf8Length(std::string_view text);
// The first `maxCharacters` characters of the text.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxCharacters);
// The text split into characters, each a UTF-8 sequence or a single malformed byte.
std::vector<std::string_view> Utf8Characters(std::string_view text);
// The text with every byte that starts no well-formed sequence (a stray continuation byte, a
// truncated, overlong or surrogate sequence, a code point above U+10FFFF) replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);
// The text in UTF-16 code units; a byte that starts no well-formed sequence becomes U+FFFD.
std::u16string Utf16FromUtf8(std::string_view text);
// UTF-16 code units (Windows's wide text) as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view units);

}  // namespace wattora
