/*
 * Lays out the zoomed curve's Designer form on the view as soon as it is constructed.
 */
#include "app/qt/pages/ZoomedCurveView.h"

#include "ui_ZoomedCurveView.h"

namespace wattora {

ZoomedCurveView::ZoomedCurveView(QWidget* parent) : QWidget(parent) {
  Ui::ZoomedCurveView ui;
  ui.setupUi(this);
}

}  // namespace wattora
