/*
 * Lays out the system-data Designer form on the panel as soon as it is constructed.
 */
#include "app/qt/pages/SystemDataPanel.h"

#include "ui_SystemDataPanel.h"

namespace wattora {

SystemDataPanel::SystemDataPanel(QWidget* parent) : QWidget(parent) {
  Ui::SystemDataPanel ui;
  ui.setupUi(this);
}

}  // namespace wattora
