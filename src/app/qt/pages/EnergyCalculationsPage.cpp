#include "app/qt/pages/EnergyCalculationsPage.h"

#include "ui_EnergyCalculationsPage.h"

namespace wattora {

EnergyCalculationsPage::EnergyCalculationsPage(QWidget* parent) : QWidget(parent) {
  Ui::EnergyCalculationsPage ui;
  ui.setupUi(this);
}

}  // namespace wattora
