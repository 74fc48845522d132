/*
 * Draws a Chart onto any QPainter by building a temporary QGraphicsScene that holds a QChart,
 * filling it through ChartScene, and rendering the scene into the target area. LogicalChartSize
 * gives the chart a size in 1/96-inch pixels, so DrawChart lays it out as a screen would; render()
 * then stretches that layout over the real area.
 */
#include "charts/qt/chart_drawing.h"

#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPaintDevice>
#include <cmath>

#include "charts/qt/chart_scene.h"

namespace wattora {
namespace {

constexpr double kDesignDpi = 96;

}  // namespace

QSizeF LogicalChartSize(const QPainter& painter, const QRectF& area) {
  const QTransform toDevice = painter.deviceTransform();
  // The length of each row of the device transform is the painter's scale along that axis,
  // rotation included; a painter scaled by 2 gives 2 here.
  const double scaleX = std::hypot(toDevice.m11(), toDevice.m12());
  const double scaleY = std::hypot(toDevice.m21(), toDevice.m22());
  const QPaintDevice* device = painter.device();
  // A device that reports no DPI counts as 96 DPI, which leaves the size uncorrected; 1200 device
  // pixels at 600 DPI become 1200 × 96 / 600 = 192 logical pixels.
  const double dpiX = device != nullptr && device->logicalDpiX() > 0 ? device->logicalDpiX() : kDesignDpi;
  const double dpiY = device != nullptr && device->logicalDpiY() > 0 ? device->logicalDpiY() : kDesignDpi;
  return {area.width() * scaleX * kDesignDpi / dpiX, area.height() * scaleY * kDesignDpi / dpiY};
}

void DrawChart(const Chart& chart, QPainter& painter, const QRectF& area, const NumberSeparators& separators) {
  // An empty area or a painter that has not begun gets nothing drawn.
  if (area.isEmpty() || !painter.isActive()) return;
  const QRectF logical(QPointF(0, 0), LogicalChartSize(painter, area));
  QGraphicsScene scene;
  auto* drawing = new QChart;  // owned by the scene
  scene.addItem(drawing);
  drawing->setGeometry(logical);
  ChartScene translation(drawing);
  translation.SetNumberSeparators(separators);
  // Sync comes after setGeometry because its axis steps are chosen from the chart's current size.
  translation.Sync(chart);
  // Without an event loop the layout would wait for its posted request.
  drawing->layout()->activate();
  scene.setSceneRect(logical);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The logical scene rectangle is mapped onto the painter's area, stretching each direction on
  // its own.
  scene.render(&painter, area, logical, Qt::IgnoreAspectRatio);
  painter.restore();
}

}  // namespace wattora
