/*
 * Tests DrawChart and LogicalChartSize on charts from a walked analysis. One test draws to PDF and
 * reads the text back with the external pdftotext tool. Another lays a chart out on images and PDF
 * writers of several resolutions and painter scales. The last checks that the control and fan
 * curve colours reach the pixels at any size, and that a scaled painter gives the same picture as
 * an unscaled one.
 */
#include "charts/qt/chart_drawing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include "qt/qt_test_app.h"
#include "walked_analysis.h"

namespace wattora {
namespace {

using testing::WalkedAnalysis;

// Waits up to 30 seconds; if pdftotext does not finish, the returned text is an error line that
// the content checks then fail on and print.
QString PdfText(const QString& path) {
  QProcess process;
  process.start("pdftotext", {"-layout", path, "-"});
  if (!process.waitForFinished(30000)) return "pdftotext did not run: " + process.errorString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

QString DrawnPdfText(const Chart& chart, const NumberSeparators& separators) {
  QTemporaryDir folder;
  const QString path = folder.path() + "/chart.pdf";
  {
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    QPainter painter(&pdf);
    DrawChart(chart, painter, QRectF(0, 0, pdf.width(), pdf.height()), separators);
  }
  return PdfText(path);
}

TEST(DrawChart, WritesTheChartAsTextIntoAPdf) {
  WalkedAnalysis analysis;
  TestApplication();
  const Chart& energy = analysis.state.charts.Named("PowerChart2");
  // With these separators the thousands in the energy axis labels are grouped with a comma, as
  // "10,000".
  const QString text = DrawnPdfText(energy, {".", ","});
  for (const char* words : {"Annual Energy Required", "Flow (%)", "kWh", "Outlet Damper System", "Drive"}) {
    EXPECT_TRUE(text.contains(words)) << words << " in\n" << text.toStdString();
  }
  EXPECT_TRUE(text.contains("10,000")) << text.toStdString();
  // The program's other notation writes the same labels with its separators.
  const QString german = DrawnPdfText(energy, {",", "."});
  EXPECT_TRUE(german.contains("10.000")) << german.toStdString();
  EXPECT_FALSE(german.contains("10,000"));
}

TEST(DrawChart, LaysTheChartOutForThePhysicalSizeOfTheArea) {
  TestApplication();
  QImage screen(800, 600, QImage::Format_RGB32);
  // 3780 dots per metre is about 96 dots per inch, so the image's logical size matches its pixels.
  screen.setDotsPerMeterX(3780);  // 96 dpi
  screen.setDotsPerMeterY(3780);
  QTemporaryDir folder;
  QPdfWriter pdf(folder.path() + "/sizes.pdf");
  pdf.setResolution(1200);
  struct Case {
    const char* device;
    QPaintDevice* target;
    double painterScale;
    QSizeF area;
    QSizeF logical;
  };
  // The expected logical size is the area in device pixels expressed in 1/96 inch: 9600 pixels at
  // 1200 dpi is 8 inches, or 768, and a painter scale of 12.5 = 1200 / 96 gives the same 768 from
  // a 768 area.
  const Case cases[] = {
      {"image", &screen, 1, {800, 600}, {800, 600}},
      {"image scaled by 2", &screen, 2, {400, 300}, {800, 600}},
      {"pdf at 1200 dpi", &pdf, 1, {9600, 7200}, {768, 576}},
      {"pdf in 1/96 inch", &pdf, 12.5, {768, 576}, {768, 576}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    QPainter painter(c.target);
    ASSERT_TRUE(painter.isActive());
    painter.scale(c.painterScale, c.painterScale);
    const QSizeF logical = LogicalChartSize(painter, QRectF(QPointF(0, 0), c.area));
    EXPECT_NEAR(logical.width(), c.logical.width(), 0.01);
    EXPECT_NEAR(logical.height(), c.logical.height(), 0.01);
  }
}

int CountPixels(const QImage& image, QRgb color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // Only the RGB bytes are compared; the top byte of each QRgb is masked off in both the pixel
    // and the colour.
    for (int x = 0; x < image.width(); ++x) count += (line[x] & 0xFFFFFF) == (color & 0xFFFFFF);
  }
  return count;
}

TEST(DrawChart, DrawsTheSameChartAtAnySizeWithItsColours) {
  WalkedAnalysis analysis;
  TestApplication();
  const Chart& curve = analysis.state.charts.Named("CurveChart");
  for (QSize size : {QSize(300, 200), QSize(1600, 1100)}) {
    SCOPED_TRACE(size.width());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Antialiasing is off so that the curves keep their pure red and blue pixels for CountPixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawChart(curve, painter, QRectF(QPointF(0, 0), size));
    painter.end();
    EXPECT_GT(CountPixels(image, qRgb(255, 0, 0)), size.width() / 10) << "control curve";
    EXPECT_GT(CountPixels(image, qRgb(0, 0, 255)), size.width() / 10) << "fan curve";
  }
  // A scaled painter gives the picture of the unscaled one at the same device size.
  QImage direct(640, 480, QImage::Format_RGB32);
  QImage scaled(640, 480, QImage::Format_RGB32);
  direct.fill(Qt::white);
  scaled.fill(Qt::white);
  {
    QPainter painter(&direct);
    DrawChart(curve, painter, QRectF(0, 0, 640, 480));
  }
  {
    QPainter painter(&scaled);
    painter.scale(2, 2);
    DrawChart(curve, painter, QRectF(0, 0, 320, 240));
  }
  EXPECT_EQ(direct, scaled);
}

}  // namespace
}  // namespace wattora
