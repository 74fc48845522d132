// Draws every chart of a default fan analysis and of a pump analysis to PNG files for review:
// <chart>_<fan|pump>_screen.png is the screen's view at the size of its place in the window,
// <chart>_<fan|pump>_drawn.png the same chart drawn by DrawChart, and charts_<fan|pump>.pdf
// holds every chart on its own Letter page. Run under a display server, e.g.
//   xvfb-run -a build/bin/wattora_chart_shots /tmp/shots-charts
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>

#include "charts/qt/chart_drawing.h"
#include "charts/qt/chart_view.h"
#include "walked_analysis.h"

namespace {

using wattora::ApplicationKind;
using wattora::Chart;

// Roughly the room each chart has in the main window.
QSize ScreenSize(const std::string& name) {
  if (name == "CurveChart" || name == "DutyChart") return {360, 250};
  if (name == "DutyCycleChart") return {430, 300};
  if (name == "Chart1") return {470, 330};
  return {760, 470};
}

bool SaveView(const Chart& chart, const QString& path, QSize size) {
  wattora::ChartView view;
  view.resize(size);
  view.Sync(chart);
  view.show();
  QApplication::processEvents();
  const bool saved = view.grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
  return saved;
}

bool SaveDrawn(const Chart& chart, const QString& path) {
  QImage image(800, 560, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  wattora::DrawChart(chart, painter, QRectF(0, 0, 800, 560));
  painter.end();
  const bool saved = image.save(path);
  std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
  return saved;
}

bool Shoot(ApplicationKind kind, const QString& folder) {
  wattora::testing::WalkedAnalysis analysis(kind);
  const QString suffix = kind == ApplicationKind::Fan ? "fan" : "pump";
  bool ok = true;
  QPdfWriter pdf(folder + "/charts_" + suffix + ".pdf");
  pdf.setPageSize(QPageSize(QPageSize::Letter));
  QPainter pdfPainter(&pdf);
  bool firstPage = true;
  analysis.state.charts.ForEach([&](const std::string& name, const Chart& chart) {
    const QString base = folder + "/" + QString::fromStdString(name) + "_" + suffix;
    ok = SaveView(chart, base + "_screen.png", ScreenSize(name)) && ok;
    ok = SaveDrawn(chart, base + "_drawn.png") && ok;
    if (!firstPage) pdf.newPage();
    firstPage = false;
    wattora::DrawChart(chart, pdfPainter, QRectF(QPointF(0, 0), pdf.pageLayout().paintRectPixels(pdf.resolution()).size()));
  });
  pdfPainter.end();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_FONT_DPI", "96");
  QApplication application(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/shots-charts");
  QDir().mkpath(folder);
  const bool fan = Shoot(ApplicationKind::Fan, folder);
  const bool pump = Shoot(ApplicationKind::Pump, folder);
  return fan && pump ? 0 : 1;
}
