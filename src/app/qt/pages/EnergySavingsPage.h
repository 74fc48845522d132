#pragma once
// Step 6 of an analysis: the costs of both systems, the savings and the payback time.
// A Designer form; the binder finds its widgets by their object names.

#include <QWidget>

namespace wattora {

class EnergySavingsPage : public QWidget {
  Q_OBJECT

 public:
  explicit EnergySavingsPage(QWidget* parent = nullptr);
};

}  // namespace wattora
