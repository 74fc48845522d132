#pragma once
// The graphs screen: the five result charts on tabs.
// A Designer form; the binder finds its widgets by their object names.

#include <QWidget>

namespace wattora {

class GraphsPage : public QWidget {
  Q_OBJECT

 public:
  explicit GraphsPage(QWidget* parent = nullptr);
};

}  // namespace wattora
