#pragma once
// Step 2's duty-cycle panel (DutyCyclePanel): the operating time again and the share of
// time spent at each flow step.
// A Designer form; the binder finds its widgets by their object names.

#include <QWidget>

namespace wattora {

class DutyCycleEditor : public QWidget {
  Q_OBJECT

 public:
  explicit DutyCycleEditor(QWidget* parent = nullptr);
};

}  // namespace wattora
