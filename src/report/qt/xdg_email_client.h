#pragma once
// The mail hand-over on desktops of the freedesktop.org family: "xdg-email" composes the
// message in the user's mail client. Its arguments go to it directly, never through a shell.

#include <QString>
#include <QStringList>

#include "report/mail_client.h"

namespace wattora {

class XdgEmailClient : public MailClient {
 public:
  // `program` is found on the PATH unless it names a file.
  explicit XdgEmailClient(QString program = QStringLiteral("xdg-email")) : program_(std::move(program)) {}
  MailResult Send(const MailMessage& message) override;

  // The arguments for a message: subject, body, attachment and recipient each as the value
  // of its option, so that a text beginning with "-" is never taken for an option.
  static QStringList Arguments(const MailMessage& message);
  // The standard's result code for an exit status of xdg-email.
  static MailResult ResultOfExitStatus(int status);

 private:
  QString program_;
};

}  // namespace wattora
