/*
 * BuildContent lays out the savings form; the Ui object lives only during that call.
 */
#include "app/qt/pages/EnergySavingsPage.h"

#include "ui_EnergySavingsPage.h"

namespace wattora {

EnergySavingsPage::EnergySavingsPage(QWidget* parent) : DeferredPage(parent) {}

void EnergySavingsPage::BuildContent() {
  Ui::EnergySavingsPage ui;
  ui.setupUi(this);
}

}  // namespace wattora
