#pragma once
// Step 2 of an analysis: the system-data, duty-cycle, advanced-curve and zoomed-graph
// panels, of which the core shows one at a time.
// A Designer form; the binder finds its widgets by their object names.

#include <QWidget>

namespace wattora {

class SystemDataPage : public QWidget {
  Q_OBJECT

 public:
  explicit SystemDataPage(QWidget* parent = nullptr);
};

}  // namespace wattora
