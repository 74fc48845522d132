/*
 * Builds an XLSX workbook from a CellSheet as an uncompressed ZIP. XlsxPackageBytes first renders
 * the worksheet XML; during that pass Styles::Of gives every distinct combination of bold, size
 * and number format a cell style index. Only afterwards does Styles::Xml number the fonts and
 * formats and emit the style sheet, so the worksheet must be written before styles.xml.
 * StoredZipBytes writes each part behind a local header, gathers a central directory entry for it
 * and closes the archive with the end record. The dates are fixed, so the output depends only on
 * the sheet.
 */
#include "report/xlsx_package.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <tuple>

namespace wattora {
namespace {

// Writes the low `bytes` bytes of value, least significant first as ZIP expects; any higher bytes
// are dropped, so a 2-byte field keeps only the value modulo 65536.
void PutLittle(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Works byte by byte: the bytes of multi-byte UTF-8 sequences are 0x80 or above and are copied
// unchanged. Apostrophes are left as they are, and every attribute this file writes is
// double-quoted.
std::string XmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        // Control characters other than tab and line breaks cannot appear in XML 1.0.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') out += '?';
        else out += c;
    }
  }
  return out;
}

// std::to_chars without a format gives the shortest text that reads back to the same double, so
// 0.1 becomes "0.1" and 12 becomes "12"; 32 characters hold any double in that form.
std::string NumberText(double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

// "A", "B", ... "Z", "AA", ...
std::string ColumnLetters(int column) {
  std::string letters;
  // Bijective base 26 built from the right. Column 27 (zero-based) gives n = 28, which yields 'B';
  // then n = 1 yields 'A', giving "AB". Column 25 gives "Z".
  for (int n = column + 1; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  return letters;
}

// The cell formats of a sheet: a font per bold and size, a number format per code.
struct Styles {
  using FontKey = std::pair<bool, double>;
  using StyleKey = std::tuple<bool, double, std::string>;
  // The int values stay 0 until Xml() renumbers them from 1 in key order, because entry 0 of the
  // fonts list is the default font.
  std::map<FontKey, int> fonts;
  std::map<std::string, int> numberFormats;  // custom codes from 164 on
  std::map<StyleKey, int> styles;            // in the order first used, 0 the default
  // Keys in the order Of created them, so cellXfs is written in the same sequence as the indexes
  // Of handed out.
  std::vector<StyleKey> order;

  int Of(const SheetCell& cell) {
    // The key holds only bold, size and, for numbers, the format code. A text cell gets an empty
    // code, so it shares a style with an unformatted number cell of the same font.
    const StyleKey key{cell.bold, cell.fontPoints, cell.isNumber ? cell.numberFormat : ""};
    if (const auto it = styles.find(key); it != styles.end()) return it->second;
    fonts.emplace(FontKey{cell.bold, cell.fontPoints}, 0);
    if (!std::get<2>(key).empty()) numberFormats.emplace(std::get<2>(key), 0);
    // Indexes start at 1 because cellXfs entry 0 is the default xf. Example: a bold 10 pt cell
    // gets 1, a plain 10 pt cell gets 2, and a later bold 10 pt cell gets 1 again.
    const int index = static_cast<int>(order.size()) + 1;
    styles.emplace(key, index);
    order.push_back(key);
    return index;
  }

  std::string Xml() {
    int next = 1;
    // Ids are assigned here in map order, not in first-use order, so they are valid only after the
    // last call to Of.
    for (auto& [key, id] : fonts) id = next++;
    next = 164;
    // Custom number format ids start at 164, above the built-in ids.
    for (auto& [code, id] : numberFormats) id = next++;
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    if (!numberFormats.empty()) {
      xml += "<numFmts count=\"" + std::to_string(numberFormats.size()) + "\">";
      for (const auto& [code, id] : numberFormats) {
        xml += "<numFmt numFmtId=\"" + std::to_string(id) + "\" formatCode=\"" + XmlEscaped(code) + "\"/>";
      }
      xml += "</numFmts>";
    }
    // The count includes the default 10 pt Arial font written first, which is font 0.
    xml += "<fonts count=\"" + std::to_string(fonts.size() + 1) + "\"><font><sz val=\"10\"/><name val=\"Arial\"/></font>";
    for (const auto& [key, id] : fonts) {
      xml += "<font>";
      if (key.first) xml += "<b/>";
      xml += "<sz val=\"" + NumberText(key.second) + "\"/><name val=\"Arial\"/></font>";
    }
    // Fixed fills and a single border, plus the one cell-style xf that every cell xf refers to
    // through xfId 0.
    xml += "</fonts><fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
           "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
           "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
           "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>";
    xml += "<cellXfs count=\"" + std::to_string(order.size() + 1) + "\">"
           "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>";
    for (const StyleKey& key : order) {
      const auto& [bold, points, code] = key;
      // at() finds every key here, because Of inserted the font and any non-empty code of each key
      // it added to order.
      const int numberFormat = code.empty() ? 0 : numberFormats.at(code);
      xml += "<xf numFmtId=\"" + std::to_string(numberFormat) + "\" fontId=\"" +
             std::to_string(fonts.at({bold, points})) + "\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"";
      // Only a custom code sets applyNumberFormat; text cells and unformatted numbers use the
      // General format 0.
      if (numberFormat != 0) xml += " applyNumberFormat=\"1\"";
      xml += "/>";
    }
    xml += "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
           "</styleSheet>";
    return xml;
  }
};

// Writes the column widths, then the cells row by row, asking styles for each cell's style index,
// which is why styles is taken by reference.
std::string WorksheetXml(const CellSheet& sheet, Styles& styles) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
  // The cols element is left out when there are no widths; min and max are 1-based and equal, one
  // col per column.
  if (!sheet.columnWidths.empty()) {
    xml += "<cols>";
    for (std::size_t c = 0; c < sheet.columnWidths.size(); ++c) {
      const std::string index = std::to_string(c + 1);
      xml += "<col min=\"" + index + "\" max=\"" + index + "\" width=\"" + NumberText(sheet.columnWidths[c]) +
             "\" customWidth=\"1\"/>";
    }
    xml += "</cols>";
  }
  xml += "<sheetData>";
  std::vector<const SheetCell*> cells;
  cells.reserve(sheet.cells.size());
  for (const SheetCell& cell : sheet.cells) cells.push_back(&cell);
  // Rows must appear in ascending order and cells in column order, so pointers are sorted by (row,
  // column). stable_sort keeps cells at the same position in input order, and all of them are
  // written.
  std::stable_sort(cells.begin(), cells.end(), [](const SheetCell* a, const SheetCell* b) {
    return std::pair{a->row, a->column} < std::pair{b->row, b->column};
  });
  // -1 means no row element is open yet.
  int openRow = -1;
  for (const SheetCell* cell : cells) {
    if (cell->row != openRow) {
      if (openRow >= 0) xml += "</row>";
      openRow = cell->row;
      xml += "<row r=\"" + std::to_string(openRow + 1) + "\">";
    }
    const std::string reference = ColumnLetters(cell->column) + std::to_string(cell->row + 1);
    const std::string style = std::to_string(styles.Of(*cell));
    if (cell->isNumber && !std::isfinite(cell->number)) {
      xml += "<c r=\"" + reference + "\" s=\"" + style + "\"/>";  // a spreadsheet holds no NaN or infinity
    } else if (cell->isNumber) {
      xml += "<c r=\"" + reference + "\" s=\"" + style + "\"><v>" + NumberText(cell->number) + "</v></c>";
    } else {
      // Texts are written inline rather than through a shared string table; xml:space="preserve"
      // keeps leading and trailing spaces.
      xml += "<c r=\"" + reference + "\" s=\"" + style + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" +
             XmlEscaped(cell->text) + "</t></is></c>";
    }
  }
  // Closes the last row; a sheet without cells gives an empty sheetData.
  if (openRow >= 0) xml += "</row>";
  xml += "</sheetData></worksheet>";
  return xml;
}

}  // namespace

std::uint32_t ZipCrc32(std::string_view bytes) {
  // The lookup table of the reflected CRC-32 used by ZIP is built once, on the first call; the
  // function-local static is initialised thread-safely.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char b : bytes) crc = table[(crc ^ static_cast<unsigned char>(b)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::string StoredZipBytes(const std::vector<ZipPart>& parts) {
  // The DOS date packs years since 1980 into bits 9 and up, the month into bits 5 to 8 and the day
  // into bits 0 to 4.
  constexpr std::uint32_t kDosDate = (0 << 9) | (1 << 5) | 1;  // 1 January 1980
  std::string out;
  std::string directory;
  for (const ZipPart& part : parts) {
    // The start of this part's local header, recorded in its central directory entry.
    const auto offset = static_cast<std::uint32_t>(out.size());
    const std::uint32_t crc = ZipCrc32(part.bytes);
    const auto size = static_cast<std::uint32_t>(part.bytes.size());
    const auto nameLength = static_cast<std::uint32_t>(part.name.size());
    PutLittle(out, 0x04034b50, 4);
    PutLittle(out, 20, 2);  // version needed
    PutLittle(out, 0, 2);   // flags
    // Method 0 stores the data as is, so the compressed and uncompressed sizes written next are
    // the same.
    PutLittle(out, 0, 2);   // stored
    PutLittle(out, 0, 2);   // time
    PutLittle(out, kDosDate, 2);
    PutLittle(out, crc, 4);
    PutLittle(out, size, 4);
    PutLittle(out, size, 4);
    PutLittle(out, nameLength, 2);
    PutLittle(out, 0, 2);
    out += part.name;
    out += part.bytes;

    // The central directory is built alongside the data and appended only after the last part.
    PutLittle(directory, 0x02014b50, 4);
    PutLittle(directory, 20, 2);  // made by
    PutLittle(directory, 20, 2);  // version needed
    PutLittle(directory, 0, 2);
    PutLittle(directory, 0, 2);
    PutLittle(directory, 0, 2);
    PutLittle(directory, kDosDate, 2);
    PutLittle(directory, crc, 4);
    PutLittle(directory, size, 4);
    PutLittle(directory, size, 4);
    PutLittle(directory, nameLength, 2);
    PutLittle(directory, 0, 2);  // extra
    PutLittle(directory, 0, 2);  // comment
    PutLittle(directory, 0, 2);  // disk
    PutLittle(directory, 0, 2);  // internal attributes
    PutLittle(directory, 0, 4);  // external attributes
    PutLittle(directory, offset, 4);
    directory += part.name;
  }
  const auto directoryOffset = static_cast<std::uint32_t>(out.size());
  out += directory;
  // End record: disk numbers 0, then the entry count twice (this disk and total), the directory
  // size, its offset and an empty comment.
  PutLittle(out, 0x06054b50, 4);
  PutLittle(out, 0, 2);
  PutLittle(out, 0, 2);
  PutLittle(out, static_cast<std::uint32_t>(parts.size()), 2);
  PutLittle(out, static_cast<std::uint32_t>(parts.size()), 2);
  PutLittle(out, static_cast<std::uint32_t>(directory.size()), 4);
  PutLittle(out, directoryOffset, 4);
  PutLittle(out, 0, 2);
  return out;
}

std::string XlsxPackageBytes(const CellSheet& sheet) {
  Styles styles;
  std::string worksheet = WorksheetXml(sheet, styles);
  // An empty name becomes "Sheet1"; any other name is cut to its first 31 bytes and escaped for
  // the attribute.
  const std::string name = XmlEscaped(sheet.name.empty() ? std::string("Sheet1") : sheet.name.substr(0, 31));
  std::vector<ZipPart> parts;
  parts.push_back({"[Content_Types].xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                   "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                   "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                   "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                   "<Override PartName=\"/xl/workbook.xml\" "
                   "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                   "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
                   "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
                   "<Override PartName=\"/xl/styles.xml\" "
                   "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
                   "</Types>"});
  parts.push_back({"_rels/.rels",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                   "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                   "<Relationship Id=\"rId1\" "
                   "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                   "Target=\"xl/workbook.xml\"/></Relationships>"});
  parts.push_back({"xl/workbook.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                   "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                   "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                   "<sheets><sheet name=\"" + name + "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"});
  // rId1 points at the worksheet and rId2 at the styles.
  parts.push_back({"xl/_rels/workbook.xml.rels",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                   "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                   "<Relationship Id=\"rId1\" "
                   "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                   "Target=\"worksheets/sheet1.xml\"/>"
                   "<Relationship Id=\"rId2\" "
                   "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
                   "Target=\"styles.xml\"/></Relationships>"});
  parts.push_back({"xl/worksheets/sheet1.xml", std::move(worksheet)});
  // Xml() is called only after WorksheetXml has registered every cell's style; the parts stay in
  // the ZIP in the order pushed.
  parts.push_back({"xl/styles.xml", styles.Xml()});
  return StoredZipBytes(parts);
}

}  // namespace wattora
