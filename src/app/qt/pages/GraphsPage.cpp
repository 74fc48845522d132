/*
 * The constructor makes no widgets; BuildContent lays out the graphs form.
 */
#include "app/qt/pages/GraphsPage.h"

#include "ui_GraphsPage.h"

namespace wattora {

GraphsPage::GraphsPage(QWidget* parent) : DeferredPage(parent) {}

void GraphsPage::BuildContent() {
  Ui::GraphsPage ui;
  ui.setupUi(this);
}

}  // namespace wattora
