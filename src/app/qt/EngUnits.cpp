/*
 * Shows the program setup overview as a modal dialog: SetContent fills the unit and currency
 * labels and the check box, and Run maps the button that closed it to a SetupOverviewResult.
 */
#include "app/qt/EngUnits.h"

#include "ui/qt/apply_language.h"
#include "ui_EngUnits.h"

namespace wattora {
namespace {

// Dialog results besides QDialog::Rejected (0), which is Cancel and the window button.
constexpr int kContinue = 1;
constexpr int kChangeSetup = 2;

}  // namespace

EngUnits::EngUnits(QWidget* parent) : QDialog(parent), form_(std::make_unique<Ui::EngUnits>()) {
  form_->setupUi(this);
  ApplyLanguageWhenShown(this, TextTable::SetupOverview);
  connect(form_->OverviewContinueButton, &QPushButton::clicked, this, [this] { done(kContinue); });
  connect(form_->OverviewChangeSetupButton, &QPushButton::clicked, this, [this] { done(kChangeSetup); });
}

EngUnits::~EngUnits() = default;

void EngUnits::SetContent(const SetupOverviewContent& content) {
  // fromStdString reads each text as UTF-8.
  form_->CurrencySymbolText->setText(QString::fromStdString(content.CurrencySymbol));
  form_->PowerUnitsText->setText(QString::fromStdString(content.PowerUnits));
  form_->FanPressureUnitsText->setText(QString::fromStdString(content.FanPressureUnits));
  form_->FanFlowUnitsText->setText(QString::fromStdString(content.FanFlowUnits));
  form_->PumpPressureUnitsText->setText(QString::fromStdString(content.PumpPressureUnits));
  form_->PumpFlowUnitsText->setText(QString::fromStdString(content.PumpFlowUnits));
  form_->ShowOverviewCheck->setChecked(content.ShowBeforeNewAnalysis);
}

// SetContent runs first so the dialog shows the content it will write back to.
SetupOverviewResult EngUnits::Run(SetupOverviewContent& content) {
  SetContent(content);
  const int result = exec();
  // The check box is read back after exec returns, so a change is kept even when the dialog is
  // cancelled.
  content.ShowBeforeNewAnalysis = form_->ShowOverviewCheck->isChecked();
  switch (result) {
    case kContinue: return SetupOverviewResult::Continue;
    case kChangeSetup: return SetupOverviewResult::ChangeSetup;
    // Rejected and any other code map to Cancelled.
    default: return SetupOverviewResult::Cancelled;
  }
}

}  // namespace wattora
