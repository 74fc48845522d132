#include "report/xls_writer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "report/compound_file.h"
#include "analysis/utf8.h"

namespace wattora {
namespace {

// Record types of the BIFF8 format.
enum Record : std::uint16_t {
  kBof = 0x0809,
  kEof = 0x000A,
  kCodePage = 0x0042,
  kWindow1 = 0x003D,
  kFont = 0x0031,
  kFormat = 0x041E,
  kXf = 0x00E0,
  kStyle = 0x0293,
  kBoundSheet = 0x0085,
  kSst = 0x00FC,
  kContinue = 0x003C,
  kExtSst = 0x00FF,
  kColInfo = 0x007D,
  kWsBool = 0x0081,
  kSetup = 0x00A1,
  kDimensions = 0x0200,
  kLabelSst = 0x00FD,
  kNumber = 0x0203,
  kWindow2 = 0x023E,
};

constexpr std::size_t kMaxRecordData = 8224;
constexpr std::uint16_t kFirstCustomFormat = 164;
constexpr std::uint16_t kDefaultCellXf = 15;
constexpr std::uint16_t kStringsPerBucket = 8;

class Bytes {
 public:
  void U8(std::uint8_t v) { data_ += static_cast<char>(v); }
  void U16(std::uint16_t v) {
    U8(v & 0xFF);
    U8(v >> 8);
  }
  void U32(std::uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  void F64(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    U32(static_cast<std::uint32_t>(bits));
    U32(static_cast<std::uint32_t>(bits >> 32));
  }
  void Utf16(std::u16string_view text) {
    for (char16_t c : text) U16(c);
  }
  void Append(const Bytes& other) { data_ += other.data_; }
  std::size_t Size() const { return data_.size(); }
  const std::string& Data() const { return data_; }
  std::string& Data() { return data_; }

 private:
  std::string data_;
};

void PutRecord(Bytes& out, std::uint16_t type, const Bytes& body) {
  out.U16(type);
  out.U16(static_cast<std::uint16_t>(body.Size()));
  out.Append(body);
}

void PutBof(Bytes& out, std::uint16_t kind) {
  Bytes body;
  body.U16(0x0600);  // BIFF8
  body.U16(kind);
  body.U16(0x0DBB);  // build
  body.U16(0x07CC);  // year
  body.U32(0x00000000);
  body.U32(0x00000006);  // lowest version that may read it
  PutRecord(out, kBof, body);
}

// Font names and the one-byte-length strings of sheet names: always in 16-bit characters.
void PutShortString(Bytes& out, std::u16string_view text) {
  out.U8(static_cast<std::uint8_t>(text.size()));
  out.U8(1);
  out.Utf16(text);
}

void PutLongString(Bytes& out, std::u16string_view text) {
  out.U16(static_cast<std::uint16_t>(text.size()));
  out.U8(1);
  out.Utf16(text);
}

// Indexes of the standard colour palette.
std::uint16_t PaletteIndex(std::uint32_t rgb) {
  switch (rgb) {
    case 0x0000FF: return 0x0C;
    case 0x808080: return 0x17;
    case 0xC0C0C0: return 0x16;
    case 0xFF0000: return 0x0A;
    default: return 0x7FFF;  // automatic (black)
  }
}

struct FontKey {
  bool bold;
  bool underline;
  std::uint32_t color;
  int twips;
  auto operator<=>(const FontKey&) const = default;
};

void PutFont(Bytes& out, const FontKey& font) {
  Bytes body;
  body.U16(static_cast<std::uint16_t>(font.twips));
  body.U16(0);
  body.U16(PaletteIndex(font.color));
  body.U16(font.bold ? 700 : 400);
  body.U16(0);
  body.U8(font.underline ? 1 : 0);
  body.U8(2);  // swiss family
  body.U8(0);
  body.U8(0);
  PutShortString(body, u"Arial");
  PutRecord(out, kFont, body);
}

struct XfKey {
  std::uint16_t font;
  std::uint16_t format;
  bool right;
  auto operator<=>(const XfKey&) const = default;
};

void PutXf(Bytes& out, const XfKey& xf, bool style) {
  Bytes body;
  body.U16(xf.font);
  body.U16(xf.format);
  body.U16(style ? 0xFFF5 : 0x0001);  // style: locked, style, no parent; cell: locked, parent Normal
  body.U8(static_cast<std::uint8_t>(0x20 | (xf.right ? 3 : 0)));  // bottom; general or right
  body.U8(0);
  body.U8(0);
  body.U8(style ? 0x00 : 0xF8);  // which attributes a cell sets itself
  body.U32(0);
  body.U32(0);
  body.U16(0x20C0);  // no fill, automatic colours
  PutRecord(out, kXf, body);
}

struct Styles {
  std::vector<FontKey> fonts;             // written from font index 5 on (4 is never used)
  std::vector<std::u16string> formats;    // custom formats from index 164
  std::vector<XfKey> xfs;                 // cell formats from index 16
  std::vector<std::uint16_t> cellXf;      // per cell
};

template <typename T>
std::size_t IndexOf(std::vector<T>& items, const T& item) {
  const auto it = std::find(items.begin(), items.end(), item);
  if (it != items.end()) return static_cast<std::size_t>(it - items.begin());
  items.push_back(item);
  return items.size() - 1;
}

Styles CollectStyles(const CellSheet& sheet) {
  Styles styles;
  for (const SheetCell& cell : sheet.cells) {
    const FontKey font{cell.bold, cell.underline, cell.color, static_cast<int>(std::lround(cell.fontPoints * 20))};
    const auto fontIndex = static_cast<std::uint16_t>(5 + IndexOf(styles.fonts, font));
    std::uint16_t format = 0;
    if (cell.isNumber && !cell.numberFormat.empty()) {
      format = static_cast<std::uint16_t>(kFirstCustomFormat + IndexOf(styles.formats, Utf16FromUtf8(cell.numberFormat)));
    }
    const XfKey xf{fontIndex, format, cell.rightAligned};
    styles.cellXf.push_back(static_cast<std::uint16_t>(16 + IndexOf(styles.xfs, xf)));
  }
  return styles;
}

// The shared string table, in records no longer than the limit; each string stays whole in
// one record. Also gives the table of every eighth string's place for the EXTSST record.
struct StringTable {
  std::vector<std::u16string> strings;
  std::map<std::u16string, std::uint32_t> index;
  std::uint32_t uses = 0;

  std::uint32_t Add(const std::u16string& text) {
    ++uses;
    const auto [it, added] = index.emplace(text, static_cast<std::uint32_t>(strings.size()));
    if (added) strings.push_back(text);
    return it->second;
  }

  void Write(Bytes& out) const {
    struct BucketStart {
      std::uint32_t streamOffset;
      std::uint16_t recordOffset;
    };
    std::vector<BucketStart> buckets;
    Bytes record;
    std::uint16_t type = kSst;
    record.U32(uses);
    record.U32(static_cast<std::uint32_t>(strings.size()));
    for (std::size_t i = 0; i < strings.size(); ++i) {
      Bytes item;
      PutLongString(item, strings[i]);
      if (record.Size() + item.Size() > kMaxRecordData) {
        PutRecord(out, type, record);
        record = Bytes();
        type = kContinue;
      }
      if (i % kStringsPerBucket == 0) {
        const std::size_t inRecord = 4 + record.Size();
        buckets.push_back({static_cast<std::uint32_t>(out.Size() + inRecord), static_cast<std::uint16_t>(inRecord)});
      }
      record.Append(item);
    }
    PutRecord(out, type, record);

    Bytes ext;
    ext.U16(kStringsPerBucket);
    for (const BucketStart& bucket : buckets) {
      ext.U32(bucket.streamOffset);
      ext.U16(bucket.recordOffset);
      ext.U16(0);
    }
    PutRecord(out, kExtSst, ext);
  }
};

Bytes WorksheetStream(const CellSheet& sheet, const Styles& styles, StringTable& strings) {
  Bytes out;
  PutBof(out, 0x0010);
  // Printed like the report: on Letter pages in portrait, the columns scaled to the width of
  // one page so that no text that runs on over its neighbours is cut at a page's edge.
  Bytes options;
  options.U16(0x05C1);  // the default options and "fit to pages"
  PutRecord(out, kWsBool, options);
  Bytes setup;
  setup.U16(1);    // paper: Letter
  setup.U16(100);  // scale, unused when fitting
  setup.U16(1);    // first page number
  setup.U16(1);    // one page wide
  setup.U16(0);    // as many pages high as it takes
  setup.U16(0x0002);  // portrait
  setup.U16(600);
  setup.U16(600);
  setup.F64(0.5);  // header and footer margins in inches
  setup.F64(0.5);
  setup.U16(1);  // copies
  PutRecord(out, kSetup, setup);
  for (std::size_t column = 0; column < sheet.columnWidths.size(); ++column) {
    Bytes info;
    info.U16(static_cast<std::uint16_t>(column));
    info.U16(static_cast<std::uint16_t>(column));
    info.U16(static_cast<std::uint16_t>(std::clamp(sheet.columnWidths[column], 1.0, 255.0) * 256));
    info.U16(kDefaultCellXf);
    info.U16(0);
    info.U16(0);
    PutRecord(out, kColInfo, info);
  }
  Bytes dimensions;
  dimensions.U32(0);
  dimensions.U32(static_cast<std::uint32_t>(sheet.RowCount()));
  dimensions.U16(0);
  dimensions.U16(static_cast<std::uint16_t>(sheet.ColumnCount()));
  dimensions.U16(0);
  PutRecord(out, kDimensions, dimensions);

  for (std::size_t i = 0; i < sheet.cells.size(); ++i) {
    const SheetCell& cell = sheet.cells[i];
    Bytes body;
    body.U16(static_cast<std::uint16_t>(cell.row));
    body.U16(static_cast<std::uint16_t>(cell.column));
    body.U16(styles.cellXf[i]);
    if (cell.isNumber) {
      body.F64(cell.number);
      PutRecord(out, kNumber, body);
    } else {
      body.U32(strings.Add(Utf16FromUtf8(cell.text)));
      PutRecord(out, kLabelSst, body);
    }
  }

  Bytes window;
  window.U16(0x06B4);  // no grid lines: the report has its own frames
  window.U16(0);
  window.U16(0);
  window.U32(0x40);
  window.U16(0);
  window.U16(0);
  window.U32(0);
  PutRecord(out, kWindow2, window);
  PutRecord(out, kEof, Bytes());
  return out;
}

}  // namespace

int CellSheet::RowCount() const {
  int rows = 0;
  for (const SheetCell& cell : cells) rows = std::max(rows, cell.row + 1);
  return rows;
}

int CellSheet::ColumnCount() const {
  int columns = static_cast<int>(columnWidths.size());
  for (const SheetCell& cell : cells) columns = std::max(columns, cell.column + 1);
  return columns;
}

std::string WriteXls(const CellSheet& sheet) {
  const Styles styles = CollectStyles(sheet);
  StringTable strings;
  // The worksheet first, to know its strings; it is placed after the globals.
  const Bytes worksheet = WorksheetStream(sheet, styles, strings);

  Bytes globals;
  PutBof(globals, 0x0005);
  Bytes codePage;
  codePage.U16(1200);  // UTF-16
  PutRecord(globals, kCodePage, codePage);
  Bytes window;
  for (std::uint16_t v : {0, 0, 0x4000, 0x2000, 0x0038, 0, 0, 1, 0x0258}) window.U16(v);
  PutRecord(globals, kWindow1, window);
  const FontKey standard{false, false, 0, 200};
  for (int i = 0; i < 4; ++i) PutFont(globals, standard);
  for (const FontKey& font : styles.fonts) PutFont(globals, font);
  for (std::size_t i = 0; i < styles.formats.size(); ++i) {
    Bytes format;
    format.U16(static_cast<std::uint16_t>(kFirstCustomFormat + i));
    PutLongString(format, styles.formats[i]);
    PutRecord(globals, kFormat, format);
  }
  for (int i = 0; i < 15; ++i) PutXf(globals, XfKey{0, 0, false}, true);
  PutXf(globals, XfKey{0, 0, false}, false);
  for (const XfKey& xf : styles.xfs) PutXf(globals, xf, false);
  Bytes style;
  style.U16(0x8000);  // built-in style of XF 0
  style.U8(0);        // Normal
  style.U8(0xFF);
  PutRecord(globals, kStyle, style);

  std::u16string sheetName = Utf16FromUtf8(sheet.name.empty() ? std::string("Report") : sheet.name);
  if (sheetName.size() > 31) sheetName.resize(31);
  const std::size_t boundSheetAt = globals.Size() + 4;
  Bytes boundSheet;
  boundSheet.U32(0);  // the worksheet's offset, set below
  boundSheet.U8(0);
  boundSheet.U8(0);
  PutShortString(boundSheet, sheetName);
  PutRecord(globals, kBoundSheet, boundSheet);
  strings.Write(globals);
  PutRecord(globals, kEof, Bytes());

  const auto sheetOffset = static_cast<std::uint32_t>(globals.Size());
  for (int shift = 0; shift < 32; shift += 8) {
    globals.Data()[boundSheetAt + shift / 8] = static_cast<char>((sheetOffset >> shift) & 0xFF);
  }
  globals.Append(worksheet);
  return WriteCompoundFile("Workbook", std::move(globals.Data()));
}

}  // namespace wattora
