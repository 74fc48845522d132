/*
 * Paints the product logo as vectors into any area: a ring with three blades and a hub, then two
 * lines of text beside it, all scaled from the area's height.
 */
#include "report/qt/product_logo.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QtMath>

namespace wattora {

void DrawProductLogo(QPainter& painter, const QRectF& area) {
  const QColor blue(0x00, 0x3F, 0x8F);
  const QColor green(0x2E, 0x9E, 0x4F);
  // The design is 88 units tall and spans 196 units wide. A 176-pixel-high area gives 2 pixels per
  // unit and a ring radius of 76 pixels.
  const double unit = area.height() / 88.0;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);

  // A fan wheel of three blades in a ring at the left.
  const QPointF centre(area.left() + 44 * unit, area.top() + 44 * unit);
  painter.setPen(QPen(blue, 4 * unit));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, 38 * unit, 38 * unit);
  painter.setPen(Qt::NoPen);
  painter.setBrush(green);
  for (int blade = 0; blade < 3; ++blade) {
    // The blades start at -90, 30 and 150 degrees. With y pointing downward, the first blade
    // points straight up.
    const double angle = qDegreesToRadians(120.0 * blade - 90.0);
    QPainterPath path;
    path.moveTo(centre);
    const QPointF tip(centre.x() + 30 * unit * std::cos(angle), centre.y() + 30 * unit * std::sin(angle));
    const QPointF side(centre.x() + 26 * unit * std::cos(angle + 0.7), centre.y() + 26 * unit * std::sin(angle + 0.7));
    // Each blade goes out along a curve bent 0.7 radians ahead toward the tip, then back along a
    // curve through the midpoint, making a curved wedge.
    path.quadTo(side, tip);
    path.quadTo(QPointF((centre.x() + tip.x()) / 2, (centre.y() + tip.y()) / 2), centre);
    painter.drawPath(path);
  }
  painter.setBrush(blue);
  painter.drawEllipse(centre, 6 * unit, 6 * unit);

  // The name beside it.
  QFont name(QStringLiteral("Liberation Sans"));
  // At least 1 pixel, so a tiny area still gets a valid font size.
  name.setPixelSize(std::max(1, qRound(34 * unit)));
  name.setBold(true);
  painter.setFont(name);
  painter.setPen(blue);
  painter.drawText(QRectF(area.left() + 90 * unit, area.top() + 6 * unit, 106 * unit, 40 * unit),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, QStringLiteral("KRA"));
  QFont product = name;
  product.setPixelSize(std::max(1, qRound(24 * unit)));
  product.setBold(false);
  painter.setFont(product);
  painter.setPen(green);
  painter.drawText(QRectF(area.left() + 90 * unit, area.top() + 46 * unit, 106 * unit, 34 * unit),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, QStringLiteral("Wattora"));
  painter.restore();
}

}  // namespace wattora
