#include "report/qt/ExportIt.h"

#include "report/Rep2.h"
#include "ui/messages.h"
#include "ui_ExportIt.h"

namespace wattora {
namespace {

QString Text(std::string_view key) {
  const std::string_view text = Message(TextTable::Export, key);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ExportIt::ExportIt(std::function<void(const ExportChoice&)> proceed, std::function<void()> help, QWidget* parent)
    : QDialog(parent), form_(std::make_unique<Ui::ExportIt>()), proceed_(std::move(proceed)) {
  form_->setupUi(this);
  ApplyTexts();
  // The options box starts cleared every time the dialog is shown.
  form_->OptionsBox->setChecked(false);
  connect(form_->ProceedButton, &QPushButton::clicked, this, &ExportIt::Proceed);
  connect(form_->CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(form_->HelpButton, &QPushButton::clicked, this, [help = std::move(help)] {
    if (help) help();
  });
}

ExportIt::~ExportIt() = default;

void ExportIt::ApplyTexts() {
  setWindowTitle(Text("Caption"));
  form_->Hint->setText(Text("Hint"));
  form_->PdfChoice->setText(Text("PdfChoice"));
  form_->RtfChoice->setText(Text("RtfChoice"));
  form_->XlsChoice->setText(Text("XlsChoice"));
  form_->XlsxChoice->setText(Text("XlsxChoice"));
  form_->PdfMark->setText(Text("ChartsMark"));
  form_->RtfMark->setText(Text("ChartsMark"));
  form_->ChartsNote->setText(Text("ChartsMark") + QLatin1Char(' ') + Text("ChartsNote"));
  form_->OptionsBox->setText(Text("OptionsBox"));
  form_->ProceedButton->setText(Text("Proceed"));
  form_->CancelButton->setText(Text("Cancel"));
  form_->HelpButton->setText(Text("Help"));
}

ExportChoice ExportIt::Selection() const {
  ExportChoice choice;
  ReportKind kind = ReportKind::Pdf;
  if (form_->RtfChoice->isChecked()) kind = ReportKind::Rtf;
  else if (form_->XlsChoice->isChecked()) kind = ReportKind::Xls;
  else if (form_->XlsxChoice->isChecked()) kind = ReportKind::Xlsx;
  choice.kind = static_cast<int>(kind);
  choice.exportOptions = form_->OptionsBox->isChecked();
  return choice;
}

void ExportIt::Proceed() {
  form_->ProceedButton->setEnabled(false);
  if (proceed_) proceed_(Selection());
  form_->ProceedButton->setEnabled(true);
  accept();
}

}  // namespace wattora
