#include "app/qt/pages/ComparisonCostsPage.h"

#include "ui_ComparisonCostsPage.h"

namespace wattora {

ComparisonCostsPage::ComparisonCostsPage(QWidget* parent) : QWidget(parent) {
  Ui::ComparisonCostsPage ui;
  ui.setupUi(this);
}

}  // namespace wattora
