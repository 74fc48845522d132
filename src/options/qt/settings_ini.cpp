/*
 * Turns a settings file's bytes into plain text values by QSettings's rules, without handing any
 * value to QSettings. NextLine cuts the data into logical lines. ReadSettingsIni tracks the
 * current section, splits each line at its first unquoted "=", and unescapes the key with
 * UnescapedKey and the value with UnescapedValue. A value is kept only when it is one plain text.
 */
#include "options/qt/settings_ini.h"

#include <QStringDecoder>

namespace wattora {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int OctalDigit(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// One logical line from `pos`: leading white space and comment lines skipped; a line ends at
// a line break or a ";" outside quotes; a backslash takes the next character with it (so that
// an escaped line break continues the line). `equals` is the first "=" outside quotes, or -1.
bool NextLine(const QByteArray& data, qsizetype& pos, qsizetype& start, qsizetype& length, qsizetype& equals) {
  const qsizetype size = data.size();
  bool quoted = false;
  equals = -1;
  // Leading white space includes line breaks, so blank lines never form a line of their own.
  start = pos;
  while (start < size && IsSpace(data[start])) ++start;
  qsizetype i = start;
  while (i < size) {
    const char c = data[i++];
    if (c == '=') {
      if (!quoted && equals == -1) equals = i - 1;
    } else if (c == '\n' || c == '\r') {
      if (i == start + 1) {
        ++start;
      } else if (!quoted) {
        // Stepping back leaves pos on the break, which the next call skips as white space.
        --i;
        break;
      }
    } else if (c == '\\') {
      if (i < size) {
        const char next = data[i++];
        if (i < size) {
          const char after = data[i];
          // An escaped CR LF or LF CR pair is taken whole, so the line goes on past it.
          if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n')) ++i;
        }
      }
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ';') {
      // A ";" at a line's start makes the rest of that line a comment; elsewhere outside quotes it
      // ends the line. In "a=1;b=2" the first call yields "a=1", and the next call, starting at
      // the ";", skips "b=2" as a comment.
      if (i == start + 1) {
        while (i < size && data[i] != '\n' && data[i] != '\r') ++i;
        while (i < size && IsSpace(data[i])) ++i;
        start = i;
      } else if (!quoted) {
        --i;
        break;
      }
    }
  }
  pos = i;
  length = i - start;
  return length > 0;
}

// A key or section name: "\" separates groups, "%XX" and "%UXXXX" stand for characters.
QString UnescapedKey(const QByteArray& key) {
  const QString text = QString::fromUtf8(key);
  QString result;
  qsizetype i = 0;
  while (i < text.size()) {
    const QChar c = text[i];
    // A backslash becomes "/", the group separator of the full key.
    if (c == u'\\') {
      result += u'/';
      ++i;
      continue;
    }
    if (c != u'%' || i == text.size() - 1) {
      result += c;
      ++i;
      continue;
    }
    qsizetype first = i + 1;
    int digits = 2;
    if (text[first] == u'U') {
      ++first;
      digits = 4;
    }
    bool ok = false;
    // Too few characters or a non-hex digit leave ok false, and the "%" is then kept as a plain
    // character; "%41" and "%U0041" both give "A".
    const ushort code = first + digits <= text.size() ? text.mid(first, digits).toUShort(&ok, 16) : 0;
    if (!ok) {
      result += u'%';
      ++i;
      continue;
    }
    result += QChar(code);
    i = first + digits;
  }
  return result;
}

// Trailing spaces and tabs go, but never below index limit, so characters that came from escapes
// stay.
void ChopTrailingSpaces(QString& text, qsizetype limit) {
  while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t')) text.chop(1);
}

// A value: quotes, escapes and commas outside quotes (which make it a list) as QSettings reads
// them. Returns the items; one item when the value is no list.
QStringList UnescapedValue(const QByteArray& raw, bool& list) {
  QStringList items;
  QString current;
  bool quoted = false;
  bool currentQuoted = false;
  list = false;
  qsizetype i = 0;
  const qsizetype size = raw.size();
  auto skipSpaces = [&] {
    while (i < size && (raw[i] == ' ' || raw[i] == '\t')) ++i;
  };
  skipSpaces();
  // chopLimit is the end of the last text an escape or a closing quote produced. For "a\x20 " the
  // escaped space stays and only the final literal space is chopped, giving "a ".
  qsizetype chopLimit = 0;
  while (i < size) {
    const char c = raw[i];
    if (c == '\\') {
      ++i;
      if (i >= size) break;
      const char e = raw[i++];
      static constexpr char kNamed[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},
                                           {'r', '\r'}, {'t', '\t'}, {'v', '\v'}, {'"', '"'},
                                           {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
      bool named = false;
      for (const auto& code : kNamed) {
        if (e == code[0]) {
          current += QLatin1Char(code[1]);
          named = true;
          break;
        }
      }
      if (named) {
        chopLimit = current.size();
        continue;
      }
      // Hex needs at least one digit after the "x"; an octal escape uses its own letter as the
      // first digit.
      if (e == 'x' || OctalDigit(e) >= 0) {
        // The digits accumulate in 16 bits, as QSettings's do.
        const bool hex = e == 'x';
        if (hex && (i >= size || HexDigit(raw[i]) < 0)) {
          chopLimit = current.size();
          continue;
        }
        char16_t code = hex ? 0 : static_cast<char16_t>(OctalDigit(e));
        while (i < size) {
          const int digit = hex ? HexDigit(raw[i]) : OctalDigit(raw[i]);
          if (digit < 0) break;
          // Bits beyond 16 shift out: "\x12345" keeps only the low four hex digits.
          code = static_cast<char16_t>((code << (hex ? 4 : 3)) + digit);
          ++i;
        }
        current += QChar(code);
        chopLimit = current.size();
        continue;
      }
      // An escaped line break, with a paired CR or LF after it, adds nothing and continues the
      // value; any other unknown escape adds nothing either.
      if ((e == '\n' || e == '\r') && i < size) {
        const char after = raw[i];
        if ((after == '\n' || after == '\r') && after != e) ++i;
      }
      chopLimit = current.size();
      continue;
    }
    if (c == '"') {
      ++i;
      currentQuoted = true;
      quoted = !quoted;
      // A value that had quotes is never chopped at its end; blanks after a closing quote are
      // skipped.
      if (!quoted) {
        skipSpaces();
        chopLimit = current.size();
      }
      continue;
    }
    // An unquoted comma ends an item and marks the value as a list, which the caller rejects.
    if (c == ',' && !quoted) {
      if (!currentQuoted) ChopTrailingSpaces(current, chopLimit);
      list = true;
      items.append(current);
      current.clear();
      currentQuoted = false;
      chopLimit = 0;
      ++i;
      skipSpaces();
      continue;
    }
    qsizetype j = i + 1;
    while (j < size && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',') ++j;
    current += QString::fromUtf8(raw.mid(i, j - i));
    i = j;
  }
  if (!currentQuoted) ChopTrailingSpaces(current, chopLimit);
  items.append(current);
  return items;
}

}  // namespace

SettingsIniText ReadSettingsIni(const QByteArray& file) {
  SettingsIniText result;
  QByteArray data = file;
  if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
  QString section;
  qsizetype pos = 0;
  qsizetype start = 0;
  qsizetype length = 0;
  qsizetype equals = -1;
  while (NextLine(data, pos, start, length, equals)) {
    const QByteArray line = data.mid(start, length);
    if (line.startsWith('[')) {
      qsizetype end = line.indexOf(']');
      if (end < 0) end = line.size();
      const QByteArray name = line.mid(1, end - 1).trimmed();
      // "[general]" is the top level, so its keys get no prefix; "[%general]" names a section
      // literally called "general".
      if (name.compare("general", Qt::CaseInsensitive) == 0) {
        section.clear();
      } else {
        section = name.compare("%general", Qt::CaseInsensitive) == 0 ? QString::fromLatin1(name.mid(1))
                                                                       : UnescapedKey(name);
        section += u'/';
      }
      continue;
    }
    if (equals < 0) continue;
    // equals indexes the whole data, hence the subtraction of start.
    const QString key = section + UnescapedKey(line.left(equals - start).trimmed());
    bool list = false;
    QStringList items = UnescapedValue(line.mid(equals - start + 1), list);
    QString& text = items.front();
    // A text beginning with "@" is written with it doubled; one "@" begins a serialized value.
    const bool serialized = text.startsWith(u'@') && !text.startsWith(QLatin1String("@@"));
    if (list || serialized) {
      ++result.rejected;
      // Removing the key also drops an earlier plain value of the same key; a later plain line
      // would insert it again.
      result.values.remove(key);
      continue;
    }
    // Only "@@" texts reach here with an "@": "@@x" is kept as "@x".
    if (text.startsWith(u'@')) text.remove(0, 1);
    result.values.insert(key, text);
  }
  return result;
}

}  // namespace wattora
