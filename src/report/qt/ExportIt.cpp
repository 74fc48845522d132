/*
 * The export dialog turns the checked format and the options box into an ExportChoice. Proceed
 * runs the caller's export with that choice before closing the dialog as accepted.
 */
#include "report/qt/ExportIt.h"

#include "report/Rep2.h"
#include "ui/qt/apply_language.h"
#include "ui_ExportIt.h"

namespace wattora {

ExportIt::ExportIt(std::function<void(const ExportChoice&)> proceed, std::function<void()> help, QWidget* parent)
    : QDialog(parent), form_(std::make_unique<Ui::ExportIt>()), proceed_(std::move(proceed)) {
  form_->setupUi(this);
  ApplyLanguage(this, TextTable::Export);
  // The options box starts cleared every time the dialog is shown.
  form_->OptionsBox->setChecked(false);
  connect(form_->ProceedButton, &QPushButton::clicked, this, &ExportIt::Proceed);
  connect(form_->CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(form_->HelpButton, &QPushButton::clicked, this, [help = std::move(help)] {
    if (help) help();
  });
}

ExportIt::~ExportIt() = default;

ExportChoice ExportIt::Selection() const {
  ExportChoice choice;
  ReportKind kind = ReportKind::Pdf;
  // PDF is taken when none of the other format choices is checked. The kind's number goes into the
  // choice, for example 6 for XLS.
  if (form_->RtfChoice->isChecked()) kind = ReportKind::Rtf;
  else if (form_->XlsChoice->isChecked()) kind = ReportKind::Xls;
  else if (form_->XlsxChoice->isChecked()) kind = ReportKind::Xlsx;
  choice.kind = static_cast<int>(kind);
  choice.exportOptions = form_->OptionsBox->isChecked();
  return choice;
}

void ExportIt::Proceed() {
  // The button is disabled during the export so that a second click cannot start another one.
  form_->ProceedButton->setEnabled(false);
  if (proceed_) proceed_(Selection());
  form_->ProceedButton->setEnabled(true);
  accept();
}

}  // namespace wattora
