#pragma once
// Step 1 of an analysis: the customer's address and the project name.
// A Designer form; the binder finds its widgets by their object names.

#include <QWidget>

namespace wattora {

class CustomerPage : public QWidget {
  Q_OBJECT

 public:
  explicit CustomerPage(QWidget* parent = nullptr);
};

}  // namespace wattora
