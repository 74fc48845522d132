#pragma once
// Step 2's zoomed curve chart (ADVANCEDGRAPH).
// A Designer form; the binder finds its widgets by their object names.

#include <QWidget>

namespace wattora {

class ZoomedCurveView : public QWidget {
  Q_OBJECT

 public:
  explicit ZoomedCurveView(QWidget* parent = nullptr);
};

}  // namespace wattora
