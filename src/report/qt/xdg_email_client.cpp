#include "report/qt/xdg_email_client.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace wattora {
namespace {

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The exit statuses xdg-email documents.
enum XdgEmailStatus {
  kSucceeded = 0,
  kSyntaxError = 1,
  kFileMissing = 2,
  kToolMissing = 3,
  kActionFailed = 4,
  kNoReadPermission = 5,
};

constexpr int kUnknownResult = 99;  // a code outside the named ones: "UNKNOWN"

}  // namespace

QStringList XdgEmailClient::Arguments(const MailMessage& message) {
  QStringList arguments{QStringLiteral("--utf8")};
  if (!message.subject.empty()) arguments << QStringLiteral("--subject") << FromUtf8(message.subject);
  if (!message.noteText.empty()) arguments << QStringLiteral("--body") << FromUtf8(message.noteText);
  if (message.attachment) arguments << QStringLiteral("--attach") << FromUtf8(message.attachment->path);
  // The recipient's name is the plain address; its address carries the "SMTP:" prefix.
  if (message.recipient) arguments << QStringLiteral("--to") << FromUtf8(message.recipient->name);
  return arguments;
}

MailResult XdgEmailClient::ResultOfExitStatus(int status) {
  switch (status) {
    case kSucceeded: return {true, kMailSuccess};
    case kSyntaxError: return {true, kMailInvalidMessage};
    case kFileMissing: return {true, kMailAttachmentNotFound};
    case kToolMissing: return {false, 0};  // no mail client to hand the message to
    case kActionFailed: return {true, kMailFailure};
    case kNoReadPermission: return {true, kMailAttachmentOpenFailure};
    default: return {true, kUnknownResult};
  }
}

MailResult XdgEmailClient::Send(const MailMessage& message) {
  QProcess process;
  process.setProgram(program_);
  process.setArguments(Arguments(message));
  process.setStandardInputFile(QProcess::nullDevice());
  process.start();
  if (!process.waitForStarted()) return {false, 0};
  // The hand-over blocks the report action until the mail client has the message, but not the
  // window's painting.
  if (process.state() != QProcess::NotRunning) {
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(timeLimitMs_);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished();
    MailResult result{true, kMailFailure};
    result.timedOut = true;
    return result;
  }
  if (process.exitStatus() != QProcess::NormalExit) return {true, kUnknownResult};
  return ResultOfExitStatus(process.exitCode());
}

}  // namespace wattora
