#include "app/qt/pages/SystemDataPage.h"

#include "ui_SystemDataPage.h"

namespace wattora {

SystemDataPage::SystemDataPage(QWidget* parent) : QWidget(parent) {
  Ui::SystemDataPage ui;
  ui.setupUi(this);
}

}  // namespace wattora
