#pragma once
// The report as data: three sections of texts, frames and pictures, each placed in design
// units of 1/96 inch from the top left of its section's printable area. The renderer, the
// RTF writer and the spreadsheet layout all read this one model.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wattora {

// US Letter portrait with 0.5 inch margins, in design units.
inline constexpr double kReportPageWidth = 816;
inline constexpr double kReportPageHeight = 1056;
inline constexpr double kReportMargin = 48;
inline constexpr double kReportPrintableWidth = kReportPageWidth - 2 * kReportMargin;    // 720
inline constexpr double kReportPrintableHeight = kReportPageHeight - 2 * kReportMargin;  // 960

inline constexpr std::uint32_t kReportBlack = 0x000000;
inline constexpr std::uint32_t kReportBlue = 0x0000FF;
inline constexpr std::uint32_t kReportGrey = 0x808080;
inline constexpr std::uint32_t kReportLightGrey = 0xC0C0C0;
inline constexpr std::uint32_t kReportWhite = 0xFFFFFF;

// The font family the report is designed in (metrics of the classic sans-serif office font).
inline constexpr std::string_view kReportFontFamily = "Liberation Sans";

struct ReportBox {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
};

enum class TextAlign { Left, Right };

// A label (one line) or a memo (several lines, one below the other).
struct ReportText {
  std::string name;
  // For right-aligned and wrapped texts `width` is the column the text stays in; a
  // left-aligned text of width 0 runs on to the right as far as it needs.
  ReportBox box;
  TextAlign align = TextAlign::Left;
  double fontHeight = 13;  // em height in design units: 13 is about 10 pt
  bool bold = false;
  bool underline = false;
  bool wordWrap = false;
  std::uint32_t color = kReportBlack;
  std::vector<std::string> lines;
  // A block of a fixed height: what does not fit is cut off there rather than drawn over the
  // blocks below. Other texts grow with their lines.
  bool fixedHeight = false;
  // A wrapped block of a fixed height whose last line sits at the bottom of the block: a text
  // that wraps to more lines grows upwards, away from what lies below it.
  bool alignBottom = false;

  // True when no line holds anything but spaces.
  bool Blank() const;
  // Sets the text to exactly one line.
  void SetText(std::string_view text);
  // The lines that fit the block: all of them unless its height is fixed.
  std::size_t VisibleLines() const;
  // The distance from one line to the next.
  double LineSpacing() const { return LineSpacingFor(fontHeight); }
  static double LineSpacingFor(double fontHeight);
};

// A rectangle drawn as four lines.
struct ReportFrame {
  std::string name;
  ReportBox box;
  std::uint32_t color = kReportBlack;
  bool present = true;
};

enum class PictureKind { CompanyLogo, ProductLogo, Chart };

// A picture stretched into its box; a box of width 0 shows nothing.
struct ReportPicture {
  std::string name;
  ReportBox box;
  PictureKind kind = PictureKind::Chart;
  std::string source;  // the logo's file path, or the chart's component name; empty: none
};

struct ReportSection {
  std::string name;
  double designHeight = 0;
  double printedHeight = 0;  // 0: the section is left out
  bool startsNewPage = false;
  std::vector<ReportText> texts;
  std::vector<ReportFrame> frames;
  std::vector<ReportPicture> pictures;

  bool Printed() const { return printedHeight > 0; }
  // Lookups of a name the design lacks are programming errors and throw std::logic_error.
  ReportText& Text(std::string_view name);
  const ReportText& Text(std::string_view name) const;
  ReportFrame& Frame(std::string_view name);
  const ReportFrame& Frame(std::string_view name) const;
  ReportPicture& Picture(std::string_view name);
  const ReportPicture& Picture(std::string_view name) const;
  bool HasText(std::string_view name) const;
};

// Where a printed section lands: its page and its top on that page's printable area.
struct PlacedSection {
  const ReportSection* section = nullptr;
  int page = 0;
  double top = 0;
};

struct ReportModel {
  std::string caption;  // the report's title, the caption of the preview window
  ReportSection title;
  ReportSection costDetails;
  ReportSection charts;
  // "Comparison of All Systems": printed only when the program options ask for it.
  ReportSection allSystems;

  // Any text of the sections by name.
  ReportText& Text(std::string_view name);
  const ReportText& Text(std::string_view name) const;

  // The printed sections in order, each section after the previous one on the same page
  // when it fits there and does not start a page of its own.
  std::vector<PlacedSection> Layout() const;
  int PageCount() const;
};

}  // namespace wattora
