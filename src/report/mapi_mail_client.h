#pragma once
// The mail hand-over on Windows: MAPISendMail of MAPI32.DLL, loaded when a message is sent.
// Compiled only there, into the core (it needs no toolkit); the window passes its handle.

#include "report/mail_client.h"

namespace wattora {

class MapiMailClient : public MailClient {
 public:
  // `parentWindow` is the window handle the mail client's dialogs belong to.
  explicit MapiMailClient(void* parentWindow) : parentWindow_(parentWindow) {}
  MailResult Send(const MailMessage& message) override;

 private:
  void* parentWindow_;
};

}  // namespace wattora
