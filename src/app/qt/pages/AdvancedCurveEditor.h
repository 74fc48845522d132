#pragma once
// Step 2's advanced curve panel (FanAdvanced): the fan or pump curve points, the
// efficiency points and the flow range of the curve, beside its chart.
// A Designer form; the binder finds its widgets by their object names.

#include <QWidget>

namespace wattora {

class AdvancedCurveEditor : public QWidget {
  Q_OBJECT

 public:
  explicit AdvancedCurveEditor(QWidget* parent = nullptr);
};

}  // namespace wattora
