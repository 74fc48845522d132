/*
 * Hands a message to the system's Simple MAPI mail client. It loads MAPI32.DLL for each send and
 * calls MAPISendMail with the message's texts converted to the ANSI code page. A missing library
 * or entry point is reported as no mail interface; otherwise the call's raw result code is
 * returned.
 */
#include "report/mapi_mail_client.h"

#include "analysis/windows_api.h"
// After windows.h, which it needs.
#include <mapi.h>

#include <string>
#include <vector>

namespace wattora {
namespace {

// UTF-8 text in the system's code page, which the ANSI interface expects.
std::vector<char> Ansi(const std::string& utf8) {
  // An empty text yields a lone terminator, so the result is always a valid C string.
  std::vector<char> text(1, '\0');
  if (utf8.empty()) return text;
  const int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring buffer(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), buffer.data(), wide);
  const int bytes = WideCharToMultiByte(CP_ACP, 0, buffer.data(), wide, nullptr, 0, nullptr, nullptr);
  // One byte more than the converted length, since a conversion with an explicit length writes no
  // terminator.
  text.assign(static_cast<std::size_t>(bytes) + 1, '\0');
  WideCharToMultiByte(CP_ACP, 0, buffer.data(), wide, text.data(), bytes, nullptr, nullptr);
  return text;
}

}  // namespace

MailResult MapiMailClient::Send(const MailMessage& message) {
  HMODULE library = LoadLibraryW(L"MAPI32.DLL");
  if (library == nullptr) return {false, 0};
  auto send = reinterpret_cast<LPMAPISENDMAIL>(reinterpret_cast<void*>(GetProcAddress(library, "MAPISendMail")));
  if (send == nullptr) {
    FreeLibrary(library);
    return {false, 0};
  }
  std::vector<char> subject = Ansi(message.subject);
  std::vector<char> note = Ansi(message.noteText);
  // These are declared outside the blocks below because the message points into these buffers
  // until the send returns.
  std::vector<char> name, address, path, fileName;
  MapiRecipDesc recipient{};
  MapiFileDesc file{};
  MapiMessage mail{};
  if (!message.subject.empty()) mail.lpszSubject = subject.data();
  if (!message.noteText.empty()) mail.lpszNoteText = note.data();
  if (message.recipient) {
    name = Ansi(message.recipient->name);
    address = Ansi(message.recipient->address);
    recipient.ulRecipClass = MAPI_TO;
    recipient.lpszName = name.data();
    recipient.lpszAddress = address.data();
    mail.nRecipCount = 1;
    mail.lpRecips = &recipient;
  }
  if (message.attachment) {
    path = Ansi(message.attachment->path);
    fileName = Ansi(message.attachment->displayName);
    // The default of -1 becomes the all-ones value, meaning no place in the note text.
    file.nPosition = static_cast<ULONG>(message.attachment->position);
    file.lpszPathName = path.data();
    file.lpszFileName = fileName.data();
    mail.nFileCount = 1;
    mail.lpFiles = &file;
  }
  // Session 0 lets the call log on by itself, with the logon dialog if needed. MAPI_DIALOG shows
  // the compose window before anything is sent.
  const ULONG result = send(0, reinterpret_cast<ULONG_PTR>(parentWindow_), &mail, MAPI_LOGON_UI | MAPI_DIALOG, 0);
  FreeLibrary(library);
  return {true, static_cast<int>(result)};
}

}  // namespace wattora
