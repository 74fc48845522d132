#pragma once
// The report's e-mail dialog: recipient, subject and message, a status text, and the
// buttons "Create e-mail" and "&Go Back". The dialog closes after creating the e-mail,
// whatever the outcome.

#include <QDialog>
#include <functional>
#include <memory>

#include "ui/user_interface.h"

namespace Ui {
class MailIt;
}

namespace wattora {

class MailIt : public QDialog {
  Q_OBJECT

 public:
  MailIt(MailDraft& draft, std::function<void(MailDraft&)> createMail, QWidget* parent = nullptr);
  ~MailIt() override;


 private:
  void CreateMail();

  std::unique_ptr<Ui::MailIt> form_;
  MailDraft& draft_;
  std::function<void(MailDraft&)> createMail_;
};

}  // namespace wattora
