/*
 * Builds the curve panel's widgets from its Designer form at construction.
 */
#include "app/qt/pages/AdvancedCurveEditor.h"

#include "ui_AdvancedCurveEditor.h"

namespace wattora {

AdvancedCurveEditor::AdvancedCurveEditor(QWidget* parent) : QWidget(parent) {
  Ui::AdvancedCurveEditor ui;
  ui.setupUi(this);
}

}  // namespace wattora
