/*
 * Lays out the energy calculations form in BuildContent; the constructor only passes the parent to
 * DeferredPage.
 */
#include "app/qt/pages/EnergyCalculationsPage.h"

#include "ui_EnergyCalculationsPage.h"

namespace wattora {

EnergyCalculationsPage::EnergyCalculationsPage(QWidget* parent) : DeferredPage(parent) {}

void EnergyCalculationsPage::BuildContent() {
  Ui::EnergyCalculationsPage ui;
  ui.setupUi(this);
}

}  // namespace wattora
