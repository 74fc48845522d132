#pragma once
// The mail hand-over on desktops of the freedesktop.org family: "xdg-email" composes the
// message in the user's mail client. Its arguments go to it directly, never through a shell.

#include <QString>
#include <QStringList>

#include "report/mail_client.h"

namespace wattora {

class XdgEmailClient : public MailClient {
 public:
  // How long the hand-over waits for xdg-email, which may wait for the mail client it starts.
  static constexpr int kDefaultTimeLimitMs = 60000;

  // `program` is found on the PATH unless it names a file.
  explicit XdgEmailClient(QString program = QStringLiteral("xdg-email"), int timeLimitMs = kDefaultTimeLimitMs)
      : program_(std::move(program)), timeLimitMs_(timeLimitMs) {}
  // Waits for xdg-email in an event loop of its own that paints and runs timers but holds user
  // input back, so that the window stays drawn and nothing else starts meanwhile. After the time
  // limit xdg-email is stopped (a mail client it has started goes on) and the result says so.
  MailResult Send(const MailMessage& message) override;

  // The arguments for a message: subject, body, attachment and recipient each as the value
  // of its option, so that a text beginning with "-" is never taken for an option.
  static QStringList Arguments(const MailMessage& message);
  // The standard's result code for an exit status of xdg-email.
  static MailResult ResultOfExitStatus(int status);

 private:
  QString program_;
  int timeLimitMs_;
};

}  // namespace wattora
