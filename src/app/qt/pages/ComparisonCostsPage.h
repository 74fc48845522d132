#pragma once
// Steps 3 and 4 of an analysis: the comparison system and the initial and annual costs
// of both systems.
// A Designer form; the binder finds its widgets by their object names.

#include <QWidget>

namespace wattora {

class ComparisonCostsPage : public QWidget {
  Q_OBJECT

 public:
  explicit ComparisonCostsPage(QWidget* parent = nullptr);
};

}  // namespace wattora
