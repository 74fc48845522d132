#include "app/qt/pages/EnergySavingsPage.h"

#include "ui_EnergySavingsPage.h"

namespace wattora {

EnergySavingsPage::EnergySavingsPage(QWidget* parent) : QWidget(parent) {
  Ui::EnergySavingsPage ui;
  ui.setupUi(this);
}

}  // namespace wattora
