/*
 * Builds JSON text by appending to one string. A stack with one "first in scope" flag per open
 * object or array decides where commas go. afterKey_ keeps the value right after a key from taking
 * a comma of its own. Callers pair each Begin with its End, and follow each Key with exactly one
 * value.
 */
#include "app/cli/json_writer.h"

#include <charconv>
#include <cmath>

#include "analysis/utf8.h"

namespace wattora {

std::string JsonQuoted(std::string_view text) {
  std::string out = "\"";
  // JSON text is UTF-8: bytes of a malformed sequence become U+FFFD.
  for (char c : ValidUtf8(text)) {
    const unsigned char u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (u < 0x20) {
          static const char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[u >> 4];
          out += kHex[u & 15];
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

void JsonWriter::BeforeValue() {
  // A value right after its key gets no comma; the key took any comma needed.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // At the top level the stack is empty, so no comma is written.
  if (!firstInScope_.empty()) {
    if (!firstInScope_.back()) out_ += ',';
    firstInScope_.back() = false;
  }
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  firstInScope_.push_back(true);
}

void JsonWriter::EndObject() {
  out_ += '}';
  firstInScope_.pop_back();
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  firstInScope_.push_back(true);
}

void JsonWriter::EndArray() {
  out_ += ']';
  firstInScope_.pop_back();
}

void JsonWriter::Key(std::string_view key) {
  BeforeValue();
  out_ += JsonQuoted(key);
  out_ += ':';
  afterKey_ = true;
}

void JsonWriter::String(std::string_view value) {
  BeforeValue();
  out_ += JsonQuoted(value);
}

void JsonWriter::Number(double value) {
  BeforeValue();
  if (!std::isfinite(value)) {
    out_ += "null";
    return;
  }
  if (value == 0) value = 0;  // no "-0"
  char buffer[64];
  // to_chars with no format gives the shortest text that reads back as the same double; for
  // example, 0.1 gives "0.1".
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out_.append(buffer, ec == std::errc() ? end : buffer);
}

void JsonWriter::Integer(long long value) {
  BeforeValue();
  out_ += std::to_string(value);
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

}  // namespace wattora
