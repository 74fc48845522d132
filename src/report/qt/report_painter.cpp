#include "report/qt/report_painter.h"

#include <QFont>
#include <QImageReader>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <cmath>

#include "report/qt/product_logo.h"

namespace wattora {
namespace {

constexpr double kDesignUnitsPerInch = 96;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ColorOf(std::uint32_t rgb) { return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The font at its size in the device's pixels: a size in points would be scaled once more
// by the device's resolution.
QFont FontFor(const ReportText& text, double scale) {
  QFont font(FromUtf8(kReportFontFamily));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(text.fontHeight * scale))));
  font.setBold(text.bold);
  font.setUnderline(text.underline);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QRectF Scaled(const ReportBox& box, double top, double scale) {
  return QRectF(box.left * scale, (top + box.top) * scale, box.width * scale, box.height * scale);
}

void PaintText(QPainter& painter, const ReportText& text, double sectionTop, double scale) {
  if (text.Blank()) return;
  painter.setFont(FontFor(text, scale));
  painter.setPen(ColorOf(text.color));
  const double top = (sectionTop + text.box.top) * scale;
  const double spacing = text.LineSpacing() * scale;
  if (text.wordWrap) {
    QStringList lines;
    for (const std::string& line : text.lines) lines << FromUtf8(line);
    const double height = text.fixedHeight ? text.box.height : kReportPrintableHeight;
    painter.save();
    const QRectF area(text.box.left * scale, top, text.box.width * scale, height * scale);
    painter.setClipRect(area);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lines.join(QLatin1Char('\n')));
    painter.restore();
    return;
  }
  for (std::size_t i = 0; i < text.VisibleLines(); ++i) {
    const double y = top + static_cast<double>(i) * spacing;
    if (text.align == TextAlign::Right) {
      painter.drawText(QRectF(0, y, text.box.Right() * scale, spacing),
                       Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, FromUtf8(text.lines[i]));
    } else {
      painter.drawText(QRectF(text.box.left * scale, y, (kReportPrintableWidth - text.box.left) * scale, spacing),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, FromUtf8(text.lines[i]));
    }
  }
}

void PaintPicture(QPainter& painter, const ReportPicture& picture, double sectionTop, double scale,
                  const ChartPainter& charts) {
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
    case PictureKind::ProductLogo: DrawProductLogo(painter, area); break;
    case PictureKind::Chart:
      if (!charts) break;
      painter.save();
      painter.setClipRect(area);
      charts(picture.source, painter, area);
      painter.restore();
      break;
  }
}

void PaintSection(QPainter& painter, const PlacedSection& placed, double scale, const ChartPainter& charts) {
  const ReportSection& section = *placed.section;
  for (const ReportFrame& frame : section.frames) {
    if (!frame.present || frame.box.top >= section.printedHeight) continue;
    QPen pen(ColorOf(frame.color));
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

QPageLayout ReportPageLayout() {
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
  for (const PlacedSection& placed : report.Layout()) {
    if (placed.page == page) PaintSection(painter, placed, scale, charts);
  }
  painter.restore();
}

void PaintReportPages(const ReportModel& report, QPainter& painter, QPagedPaintDevice& device,
                      const ChartPainter& charts) {
  const int pages = report.PageCount();
  for (int page = 0; page < pages; ++page) {
    if (page > 0) device.newPage();
    PaintReportPage(report, page, painter, device.logicalDpiY(), charts);
  }
}

bool PaintReport(const ReportModel& report, QPagedPaintDevice& device, const ChartPainter& charts) {
  if (!device.setPageLayout(ReportPageLayout())) return false;
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PaintReportPages(report, painter, device, charts);
  return painter.end();
}

}  // namespace wattora
