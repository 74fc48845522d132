#pragma once
// The product's logo on the report: drawn as vectors, so that it is sharp on every device.

class QPainter;
class QRectF;

namespace wattora {

void DrawProductLogo(QPainter& painter, const QRectF& area);

}  // namespace wattora
