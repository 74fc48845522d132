/*
 * Shows the caller's mail draft for editing. On "Create e-mail" it writes the edited fields back
 * into the draft and hands the draft to the create callback, which leaves a status text in it.
 */
#include "report/qt/mailit.h"

#include "ui/qt/apply_language.h"
#include "ui_mailit.h"

namespace wattora {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The draft is held by reference, so it must outlive the dialog.
MailIt::MailIt(MailDraft& draft, std::function<void(MailDraft&)> createMail, QWidget* parent)
    : QDialog(parent), form_(std::make_unique<Ui::MailIt>()), draft_(draft), createMail_(std::move(createMail)) {
  form_->setupUi(this);
  ApplyLanguage(this, TextTable::Mail);
  form_->ToField->setText(FromUtf8(draft.to));
  form_->SubjectField->setText(FromUtf8(draft.subject));
  form_->MessageField->setPlainText(FromUtf8(draft.message));
  form_->StatusText->clear();
  connect(form_->CreateButton, &QPushButton::clicked, this, &MailIt::CreateMail);
  connect(form_->GoBackButton, &QPushButton::clicked, this, &QDialog::reject);
}

MailIt::~MailIt() = default;

void MailIt::CreateMail() {
  form_->CreateButton->setEnabled(false);
  draft_.to = form_->ToField->text().toStdString();
  draft_.subject = form_->SubjectField->text().toStdString();
  draft_.message = form_->MessageField->toPlainText().toStdString();
  if (createMail_) createMail_(draft_);
  // The status from the callback is shown just before the dialog accepts and closes.
  form_->StatusText->setText(FromUtf8(draft_.status));
  form_->CreateButton->setEnabled(true);
  accept();
}

}  // namespace wattora
