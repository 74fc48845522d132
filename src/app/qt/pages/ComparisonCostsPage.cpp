/*
 * Lays out the comparison and costs form only in BuildContent, not in the constructor.
 */
#include "app/qt/pages/ComparisonCostsPage.h"

#include "ui_ComparisonCostsPage.h"

namespace wattora {

ComparisonCostsPage::ComparisonCostsPage(QWidget* parent) : DeferredPage(parent) {}

void ComparisonCostsPage::BuildContent() {
  Ui::ComparisonCostsPage ui;
  ui.setupUi(this);
}

}  // namespace wattora
