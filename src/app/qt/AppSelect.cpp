/*
 * Offers a choice between a fan and a pump analysis; each button ends the modal dialog with its
 * own result code, which Run maps to an ApplicationKind.
 */
#include "app/qt/AppSelect.h"

#include "ui/qt/apply_language.h"
#include "ui_AppSelect.h"

namespace wattora {
namespace {

// Dialog results besides QDialog::Rejected (0).
constexpr int kFanChosen = 1;
constexpr int kPumpChosen = 2;

}  // namespace

AppSelect::AppSelect(QWidget* parent) : QDialog(parent), form_(std::make_unique<Ui::AppSelect>()) {
  form_->setupUi(this);
  ApplyLanguageWhenShown(this, TextTable::AppSelect);
  connect(form_->FanApplicationButton, &QPushButton::clicked, this, [this] { done(kFanChosen); });
  connect(form_->PumpApplicationButton, &QPushButton::clicked, this, [this] { done(kPumpChosen); });
}

AppSelect::~AppSelect() = default;

ApplicationKind AppSelect::Run() {
  switch (exec()) {
    case kFanChosen: return ApplicationKind::Fan;
    case kPumpChosen: return ApplicationKind::Pump;
    // Rejected (0) and any other code give None, so closing the window counts as no choice.
    default: return ApplicationKind::None;
  }
}

}  // namespace wattora
