#include "app/qt/pages/ReportStepPage.h"

#include "ui_ReportStepPage.h"

namespace wattora {

ReportStepPage::ReportStepPage(QWidget* parent) : QWidget(parent) {
  Ui::ReportStepPage ui;
  ui.setupUi(this);
}

}  // namespace wattora
