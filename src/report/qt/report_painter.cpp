/*
 * Turns the report model into painter calls on any paged device. PaintReport sets the Letter
 * layout, begins a painter and hands each page index to PaintReportPage. PaintReportPage scales
 * design units by dotsPerInch / 96 and paints only the sections that the model's Layout() placed
 * on that page. Each section paints its frames, then its pictures, then its texts, so text lands
 * on top. ReportTextAreas repeats the text geometry at a fixed 1200 dpi and divides back, so its
 * rectangles follow the same rules as the painting.
 */
#include "report/qt/report_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <cmath>

#include "report/qt/product_logo.h"

namespace wattora {
namespace {

// Dividing a device's dots per inch by this gives the size of one design unit on that device: a
// 1200 dpi writer gets 12.5 device units per design unit.
constexpr double kDesignUnitsPerInch = 96;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Takes a 0xRRGGBB value and ignores the top byte: 0x00336699 gives red 0x33, green 0x66 and blue
// 0x99.
QColor ColorOf(std::uint32_t rgb) { return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The font at its size in the device's pixels: a size in points would be scaled once more
// by the device's resolution.
QFont FontFor(const ReportText& text, double scale) {
  QFont font(FromUtf8(kReportFontFamily));
  // The size is rounded and kept at 1 or more, so a very small scale still yields a valid pixel
  // size. A fontHeight of 16 at scale 12.5 gives 200 pixels.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(text.fontHeight * scale))));
  font.setBold(text.bold);
  font.setUnderline(text.underline);
  // Without hinting, glyphs are not snapped to the device's pixel grid, so text widths follow the
  // pixel size more evenly across resolutions.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QRectF Scaled(const ReportBox& box, double top, double scale) {
  return QRectF(box.left * scale, (top + box.top) * scale, box.width * scale, box.height * scale);
}

// The flags and area a wrapped block is drawn with, in device units.
struct WrappedArea {
  QRectF area;
  int flags = 0;
  QString text;
};

WrappedArea WrappedAreaOf(const ReportText& text, double sectionTop, double scale) {
  QStringList lines;
  for (const std::string& line : text.lines) lines << FromUtf8(line);
  // A fixed-height block is limited to its box. Any other block may run down as far as the
  // printable height.
  const double height = text.fixedHeight ? text.box.height : kReportPrintableHeight;
  // Bottom alignment is honoured only for a fixed height, because otherwise the area's bottom is
  // the page limit and not the box.
  const int vertical = text.alignBottom && text.fixedHeight ? Qt::AlignBottom : Qt::AlignTop;
  return {QRectF(text.box.left * scale, (sectionTop + text.box.top) * scale, text.box.width * scale, height * scale),
          Qt::AlignLeft | vertical | Qt::TextWordWrap, lines.join(QLatin1Char('\n'))};
}

// The rectangle one line of a single-line text is drawn into, in device units: a left-aligned
// line runs on to the right margin, a right-aligned one ends at the right of its column.
QRectF LineArea(const ReportText& text, std::size_t line, double sectionTop, double scale) {
  const double spacing = text.LineSpacing() * scale;
  const double y = (sectionTop + text.box.top) * scale + static_cast<double>(line) * spacing;
  // The rectangle runs from x = 0 to the box's right edge, so right-aligned text ends there and
  // may extend left over anything before it.
  if (text.align == TextAlign::Right) return QRectF(0, y, text.box.Right() * scale, spacing);
  return QRectF(text.box.left * scale, y, (kReportPrintableWidth - text.box.left) * scale, spacing);
}

int LineFlags(const ReportText& text) {
  // TextDontClip lets glyphs that overhang the one-line rectangle still be drawn.
  return (text.align == TextAlign::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop | Qt::TextSingleLine |
         Qt::TextDontClip;
}

void PaintText(QPainter& painter, const ReportText& text, double sectionTop, double scale) {
  // A blank text sets neither font nor pen and draws nothing.
  if (text.Blank()) return;
  painter.setFont(FontFor(text, scale));
  painter.setPen(ColorOf(text.color));
  if (text.wordWrap) {
    const WrappedArea wrapped = WrappedAreaOf(text, sectionTop, scale);
    // The clip is saved and restored so that it does not limit the texts and pictures painted
    // after this block.
    painter.save();
    painter.setClipRect(wrapped.area);
    painter.drawText(wrapped.area, wrapped.flags, wrapped.text);
    painter.restore();
    return;
  }
  // Only the first VisibleLines() entries of text.lines are drawn; any further lines are skipped.
  for (std::size_t i = 0; i < text.VisibleLines(); ++i) {
    painter.drawText(LineArea(text, i, sectionTop, scale), LineFlags(text), FromUtf8(text.lines[i]));
  }
}

void PaintPicture(QPainter& painter, const ReportPicture& picture, double sectionTop, double scale,
                  const ChartPainter& charts) {
  // A picture with no width or no source leaves its place empty.
  if (picture.box.width <= 0 || picture.source.empty()) return;
  const QRectF area = Scaled(picture.box, sectionTop, scale);
  switch (picture.kind) {
    case PictureKind::CompanyLogo: {
      QImageReader reader(FromUtf8(picture.source));
      const QImage image = reader.read();
      // A picture that cannot be loaded leaves its place empty.
      if (!image.isNull()) painter.drawImage(area, image);
      break;
    }
    // The product logo is drawn from its own painting code; the source only has to be non-empty.
    case PictureKind::ProductLogo: DrawProductLogo(painter, area); break;
    case PictureKind::Chart:
      // Without a chart painter, a chart's place stays empty.
      if (!charts) break;
      painter.save();
      // The clip keeps the chart's drawing inside its box; restore() removes it again.
      painter.setClipRect(area);
      charts(picture.source, painter, area);
      painter.restore();
      break;
  }
}

void PaintSection(QPainter& painter, const PlacedSection& placed, double scale, const ChartPainter& charts) {
  const ReportSection& section = *placed.section;
  for (const ReportFrame& frame : section.frames) {
    // Frames and texts whose top is at or below the section's printedHeight are skipped; pictures
    // are not checked against it.
    if (!frame.present || frame.box.top >= section.printedHeight) continue;
    QPen pen(ColorOf(frame.color));
    // The pen is one design unit wide in device units, for example 12.5 at 1200 dpi. Miter joins
    // give the rectangles square corners.
    pen.setWidthF(scale);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(Scaled(frame.box, placed.top, scale));
  }
  for (const ReportPicture& picture : section.pictures) PaintPicture(painter, picture, placed.top, scale, charts);
  for (const ReportText& text : section.texts) {
    if (text.box.top < section.printedHeight) PaintText(painter, text, placed.top, scale);
  }
}

}  // namespace

std::vector<QRectF> ReportTextAreas(const ReportText& text, double sectionTop) {
  // Measured at the PDF's resolution, where the font's pixel size rounds least.
  constexpr double kScale = 1200 / kDesignUnitsPerInch;
  std::vector<QRectF> areas;
  if (text.Blank()) return areas;
  const QFontMetricsF metrics(FontFor(text, kScale));
  const auto design = [](const QRectF& area) {
    return QRectF(area.left() / kScale, area.top() / kScale, area.width() / kScale, area.height() / kScale);
  };
  if (text.wordWrap) {
    const WrappedArea wrapped = WrappedAreaOf(text, sectionTop, kScale);
    // The bounding rectangle is cut to the block's area, in the same way that PaintText clips the
    // drawing.
    areas.push_back(design(metrics.boundingRect(wrapped.area, wrapped.flags, wrapped.text).intersected(wrapped.area)));
    return areas;
  }
  for (std::size_t i = 0; i < text.VisibleLines(); ++i) {
    const QString line = FromUtf8(text.lines[i]);
    // Lines of only whitespace draw nothing visible, so they get no rectangle.
    if (line.trimmed().isEmpty()) continue;
    areas.push_back(design(metrics.boundingRect(LineArea(text, i, sectionTop, kScale), LineFlags(text), line)));
  }
  return areas;
}

QPageLayout ReportPageLayout() {
  // The margin is converted from design units to inches, because the layout is given in inches.
  const double margin = kReportMargin / kDesignUnitsPerInch;
  return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin),
                     QPageLayout::Inch);
}

void PaintReportPage(const ReportModel& report, int page, QPainter& painter, double dotsPerInch,
                     const ChartPainter& charts) {
  const double scale = dotsPerInch / kDesignUnitsPerInch;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Every placed section is checked, and those placed on other pages are skipped.
  for (const PlacedSection& placed : report.Layout()) {
    if (placed.page == page) PaintSection(painter, placed, scale, charts);
  }
  painter.restore();
}

void PaintReportPages(const ReportModel& report, QPainter& painter, QPagedPaintDevice& device,
                      const ChartPainter& charts) {
  const int pages = report.PageCount();
  for (int page = 0; page < pages; ++page) {
    // The device already starts on its first page, so a new page is opened only before the second
    // page and each one after it.
    if (page > 0) device.newPage();
    PaintReportPage(report, page, painter, device.logicalDpiY(), charts);
  }
}

bool PaintReport(const ReportModel& report, QPagedPaintDevice& device, const ChartPainter& charts) {
  // If the layout is refused, nothing is begun and the call returns false.
  if (!device.setPageLayout(ReportPageLayout())) return false;
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PaintReportPages(report, painter, device, charts);
  // The result of end() is returned, so a device that fails while finishing also reports false.
  return painter.end();
}

}  // namespace wattora
