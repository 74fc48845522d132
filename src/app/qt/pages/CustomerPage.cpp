/*
 * The constructor builds nothing; BuildContent lays out the customer form's widgets.
 */
#include "app/qt/pages/CustomerPage.h"

#include "ui_CustomerPage.h"

namespace wattora {

CustomerPage::CustomerPage(QWidget* parent) : DeferredPage(parent) {}

void CustomerPage::BuildContent() {
  Ui::CustomerPage ui;
  ui.setupUi(this);
}

}  // namespace wattora
