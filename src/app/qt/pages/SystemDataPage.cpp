/*
 * Lays out the system-data step's Designer form on the page when DeferredPage::Build first asks
 * for it.
 */
#include "app/qt/pages/SystemDataPage.h"

#include "ui_SystemDataPage.h"

namespace wattora {

SystemDataPage::SystemDataPage(QWidget* parent) : DeferredPage(parent) {}

void SystemDataPage::BuildContent() {
  Ui::SystemDataPage ui;
  ui.setupUi(this);
}

}  // namespace wattora
