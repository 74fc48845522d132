#pragma once
// Step 5 of an analysis: power and annual energy at each flow step, for the comparison
// system and the drive.
// A Designer form; the binder finds its widgets by their object names.

#include <QWidget>

namespace wattora {

class EnergyCalculationsPage : public QWidget {
  Q_OBJECT

 public:
  explicit EnergyCalculationsPage(QWidget* parent = nullptr);
};

}  // namespace wattora
