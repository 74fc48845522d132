/*
 * Lays out the report step's Designer form on the page when DeferredPage::Build first asks for it.
 */
#include "app/qt/pages/ReportStepPage.h"

#include "ui_ReportStepPage.h"

namespace wattora {

ReportStepPage::ReportStepPage(QWidget* parent) : DeferredPage(parent) {}

void ReportStepPage::BuildContent() {
  Ui::ReportStepPage ui;
  ui.setupUi(this);
}

}  // namespace wattora
