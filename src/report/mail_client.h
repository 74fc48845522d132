#pragma once
// Handing a message with one attachment to the user's mail client, in the terms of the
// Simple MAPI standard: one "to" recipient with an "SMTP:" address, one attachment with its
// display name, and the standard's result codes.

#include <optional>
#include <string>
#include <string_view>

namespace wattora {

struct MailRecipient {
  std::string name;
  std::string address;  // "SMTP:" and the address
};

struct MailAttachment {
  std::string path;
  std::string displayName;  // the file name
  int position = -1;        // no position in the text
};

struct MailMessage {
  std::string subject;  // empty: unset
  std::string noteText;  // empty: unset
  std::optional<MailRecipient> recipient;
  std::optional<MailAttachment> attachment;
};

// Result codes of the standard that this program names.
inline constexpr int kMailSuccess = 0;
inline constexpr int kMailUserAbort = 1;
inline constexpr int kMailFailure = 2;
inline constexpr int kMailLogonFailure = 3;
inline constexpr int kMailAttachmentNotFound = 11;
inline constexpr int kMailAttachmentOpenFailure = 12;
inline constexpr int kMailInvalidMessage = 17;

struct MailResult {
  bool available = true;  // false: there is no mail interface to hand the message to
  int code = kMailSuccess;
  bool timedOut = false;  // the mail interface did not answer within its time limit
};

class MailClient {
 public:
  virtual ~MailClient() = default;
  virtual MailResult Send(const MailMessage& message) = 0;
};

// A system without a mail interface.
class NoMailClient : public MailClient {
 public:
  MailResult Send(const MailMessage&) override { return {false, 0}; }
};

// The name of a result code in the active language ("UNKNOWN RECIPIENT" for 14).
std::string_view MailResultName(int code);

}  // namespace wattora
