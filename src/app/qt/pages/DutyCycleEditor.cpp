/*
 * Builds the duty-cycle panel's widgets from its Designer form when constructed.
 */
#include "app/qt/pages/DutyCycleEditor.h"

#include "ui_DutyCycleEditor.h"

namespace wattora {

DutyCycleEditor::DutyCycleEditor(QWidget* parent) : QWidget(parent) {
  Ui::DutyCycleEditor ui;
  ui.setupUi(this);
}

}  // namespace wattora
