#include "report/rtf_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "analysis/utf8.h"

namespace wattora {
namespace {

constexpr int kTwipsPerUnit = 15;  // 1440 twips an inch, 96 design units an inch
constexpr int kLineWidthEmu = 9525;  // 0.75 pt

struct Colour {
  std::uint32_t rgb;
  int index;  // in the colour table
};
constexpr std::array<Colour, 5> kColours = {
    {{kReportBlack, 1}, {kReportBlue, 2}, {kReportGrey, 3}, {kReportLightGrey, 4}, {kReportWhite, 5}}};

int ColourIndex(std::uint32_t rgb) {
  for (const Colour& colour : kColours) {
    if (colour.rgb == rgb) return colour.index;
  }
  return 1;
}

int Twips(double units) { return static_cast<int>(std::lround(units * kTwipsPerUnit)); }

std::string Number(long long value) { return std::to_string(value); }

void PutHeader(std::string& out, std::string_view title) {
  out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
  out += "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n";
  out += "{\\colortbl;";
  for (const Colour& colour : kColours) {
    out += "\\red" + Number((colour.rgb >> 16) & 0xFF) + "\\green" + Number((colour.rgb >> 8) & 0xFF) + "\\blue" +
           Number(colour.rgb & 0xFF) + ";";
  }
  out += "}\n";
  out += "{\\info{\\title " + RtfEscaped(title) + "}}\n";
  out += "\\paperw" + Number(Twips(kReportPageWidth)) + "\\paperh" + Number(Twips(kReportPageHeight));
  const std::string margin = Number(Twips(kReportMargin));
  out += "\\margl" + margin + "\\margr" + margin + "\\margt" + margin + "\\margb" + margin + "\n";
}

// A frame at a place of the page, measured from the page's top left corner.
std::string FramePosition(double left, double top, double width, double height) {
  return "\\pard\\plain\\pvpg\\phpg\\posx" + Number(Twips(kReportMargin + left)) + "\\posy" +
         Number(Twips(kReportMargin + top)) + "\\absw" + Number(Twips(width)) + "\\absh-" + Number(Twips(height)) +
         "\\nowrap\\sb0\\sa0";
}

// The opening of a shape placed on the page; `type` 1 is a rectangle, 202 a text box.
std::string ShapeStart(double left, double top, double width, double height, int type, int z) {
  const double pageLeft = kReportMargin + left;
  const double pageTop = kReportMargin + top;
  return "{\\shp{\\*\\shpinst\\shpleft" + Number(Twips(pageLeft)) + "\\shptop" + Number(Twips(pageTop)) +
         "\\shpright" + Number(Twips(pageLeft + width)) + "\\shpbottom" + Number(Twips(pageTop + height)) +
         "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpz" + Number(z) +
         "{\\sp{\\sn shapeType}{\\sv " + Number(type) + "}}{\\sp{\\sn fFilled}{\\sv 0}}";
}

// A text in a transparent text box, so that texts may overlap as they do on the page. A
// text that runs on gets room to the right margin; a right-aligned one to the left margin.
void PutText(std::string& out, const ReportText& text, double sectionTop, int z) {
  if (text.Blank()) return;
  const double spacing = text.LineSpacing();
  double left = text.box.left;
  double width = text.box.width;
  if (text.align == TextAlign::Right) {
    left = 0;
    width = text.box.Right();
  } else if (!text.wordWrap) {
    width = kReportPrintableWidth - left;
  }
  // One line more than the text holds: the box does not clip a line that lands a little lower.
  const std::size_t lines = text.VisibleLines();
  const double height =
      text.fixedHeight ? text.box.height + spacing / 2 : std::max(text.box.height, spacing * static_cast<double>(lines + 1));
  out += ShapeStart(left, sectionTop + text.box.top, width, height, 202, z);
  out += "{\\sp{\\sn fLine}{\\sv 0}}";
  for (std::string_view inset : {"dxTextLeft", "dyTextTop", "dxTextRight", "dyTextBottom"}) {
    out += "{\\sp{\\sn " + std::string(inset) + "}{\\sv 0}}";
  }
  out += "{\\shptxt\\pard\\plain";
  out += text.align == TextAlign::Right ? "\\qr" : "\\ql";
  out += "\\sl-" + Number(Twips(spacing)) + "\\slmult0";
  out += "\\f0\\fs" + Number(std::lround(text.fontHeight * 0.75 * 2));
  if (text.bold) out += "\\b";
  if (text.underline) out += "\\ul";
  out += "\\cf" + Number(ColourIndex(text.color)) + " ";
  for (std::size_t i = 0; i < lines; ++i) {
    if (i > 0) out += "\\line ";
    out += RtfEscaped(text.lines[i]);
  }
  out += "\\par}}}\n";
}

// The frame rectangle as a drawing shape behind the text, placed on the page.
void PutRectangle(std::string& out, const ReportFrame& frame, double sectionTop) {
  const std::uint32_t bgr = ((frame.color & 0xFF) << 16) | (frame.color & 0xFF00) | ((frame.color >> 16) & 0xFF);
  out += ShapeStart(frame.box.left, sectionTop + frame.box.top, frame.box.width, frame.box.height, 1, 0);
  out += "{\\sp{\\sn fLine}{\\sv 1}}{\\sp{\\sn lineColor}{\\sv " + Number(bgr) + "}}";
  out += "{\\sp{\\sn lineWidth}{\\sv " + Number(kLineWidthEmu) + "}}{\\sp{\\sn fBehindDocument}{\\sv 1}}}}";
}

void PutPicture(std::string& out, const ReportPicture& picture, double sectionTop, const PictureSource& pictures) {
  if (picture.box.width <= 0 || picture.source.empty() || !pictures) return;
  const std::optional<PictureData> data = pictures(picture);
  if (!data || data->png.empty() || data->width <= 0 || data->height <= 0) return;
  out += FramePosition(picture.box.left, sectionTop + picture.box.top, picture.box.width, picture.box.height);
  out += "\\ql{\\pict\\pngblip\\picw" + Number(data->width) + "\\pich" + Number(data->height) + "\\picwgoal" +
         Number(Twips(picture.box.width)) + "\\pichgoal" + Number(Twips(picture.box.height)) + "\n";
  static constexpr char kHex[] = "0123456789abcdef";
  std::size_t column = 0;
  for (unsigned char byte : data->png) {
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
    if (++column == 64) {
      out += '\n';
      column = 0;
    }
  }
  out += "}\\par\n";
}

}  // namespace

std::string RtfEscaped(std::string_view utf8) {
  std::string out;
  for (char16_t unit : Utf16FromUtf8(utf8)) {
    if (unit == u'\\' || unit == u'{' || unit == u'}') {
      out += '\\';
      out += static_cast<char>(unit);
    } else if (unit >= 0x20 && unit < 0x80) {
      out += static_cast<char>(unit);
    } else if (unit < 0x20) {
      out += ' ';
    } else {
      // A signed 16-bit number, then "?" for readers without Unicode.
      out += "\\u" + Number(static_cast<std::int16_t>(unit)) + "?";
    }
  }
  return out;
}

std::string WriteRtf(const ReportModel& report, const PictureSource& pictures) {
  std::string out;
  PutHeader(out, report.caption);
  const std::vector<PlacedSection> layout = report.Layout();
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const PlacedSection& placed = layout[i];
    const ReportSection& section = *placed.section;
    if (i > 0 && placed.page != layout[i - 1].page) out += "\\pard\\plain\\page\\par\n";
    // The shapes anchor to an ordinary paragraph of their page.
    out += "\\pard\\plain\\fs2 ";
    for (const ReportFrame& frame : section.frames) {
      if (frame.present && frame.box.top < section.printedHeight) PutRectangle(out, frame, placed.top);
    }
    int z = 1;
    for (const ReportText& text : section.texts) {
      if (text.box.top < section.printedHeight) PutText(out, text, placed.top, z++);
    }
    out += "\\par\n";
    for (const ReportPicture& picture : section.pictures) PutPicture(out, picture, placed.top, pictures);
  }
  out += "}\n";
  return out;
}

}  // namespace wattora
