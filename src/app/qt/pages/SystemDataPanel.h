#pragma once
// Step 2's system data (Step2): operating time, electricity, motor, drive and system
// data with the curve and duty-cycle charts.
// A Designer form; the binder finds its widgets by their object names.

#include <QWidget>

namespace wattora {

class SystemDataPanel : public QWidget {
  Q_OBJECT

 public:
  explicit SystemDataPanel(QWidget* parent = nullptr);
};

}  // namespace wattora
