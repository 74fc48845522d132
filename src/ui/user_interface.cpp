/*
 * Helpers shared by every port: converting the message tables' file filters, naming enum values,
 * the default progress run that works to the end, and `Ask`, which fills a MessageRequest with its
 * title and button captions in the active language before handing it to the port's `ShowMessage`.
 */
#include "ui/user_interface.h"

#include <cctype>

#include "ui/dialog_captions.h"

namespace wattora {

// Each pair of name and pattern fields becomes one entry: "PDF Files (*.PDF)|*.PDF|" with
// `addLowerCase` gives "PDF Files (*.PDF *.pdf)". A name with no bar after it ends the loop, and a
// last pattern field without a bar takes the rest of the text.
std::string FileDialogFilter(std::string_view table, bool addLowerCase) {
  if (table.find('|') == std::string_view::npos) return std::string(table);
  std::string filter;
  while (!table.empty()) {
    const std::size_t bar = table.find('|');
    if (bar == std::string_view::npos) break;
    std::string_view name = table.substr(0, bar);
    table.remove_prefix(bar + 1);
    const std::size_t end = table.find('|');
    const std::string_view patterns = table.substr(0, end);
    table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
    // The name's own " (...)" part is dropped and rebuilt from the pattern field, with semicolons
    // turned into spaces.
    if (const std::size_t open = name.find(" ("); open != std::string_view::npos) {
      name = name.substr(0, open);
    }
    std::string given;
    for (const char c : patterns) given += c == ';' ? ' ' : c;
    std::string lower = given;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!filter.empty()) filter += ";;";
    filter += name;
    filter += " (";
    filter += given;
    if (addLowerCase && lower != given) filter += " " + lower;
    filter += ')';
  }
  return filter;
}

std::string_view MessageTypeName(MessageType type) {
  switch (type) {
    case MessageType::Information: return "information";
    case MessageType::Confirmation: return "confirmation";
    case MessageType::Warning: return "warning";
    case MessageType::Error: return "error";
    case MessageType::Plain: return "plain";
  }
  // Reached only for a value outside the enum.
  return "plain";
}

std::string_view ButtonName(Button button) {
  switch (button) {
    case Button::OK: return "OK";
    case Button::Cancel: return "Cancel";
    case Button::Yes: return "Yes";
    case Button::No: return "No";
    case Button::Abort: return "Abort";
    case Button::Retry: return "Retry";
    case Button::Ignore: return "Ignore";
    case Button::All: return "All";
    case Button::NoToAll: return "No to All";
    case Button::YesToAll: return "Yes to All";
  }
  // Reached only for a value outside the enum.
  return "OK";
}

// The cancel flag is never set and `stepDone` does nothing, so the work runs to its end on the
// calling thread and the result is always true.
bool UserInterface::RunWithProgress(const ProgressTask& task) {
  const std::atomic<bool> never{false};
  if (task.work) task.work(never, [] {});
  return true;
}

Button Ask(UserInterface& ui, MessageType type, std::string_view text,
           std::initializer_list<Button> buttons, std::string_view key) {
  MessageRequest request;
  request.type = type;
  request.text = std::string(text);
  request.buttons.assign(buttons.begin(), buttons.end());
  request.key = std::string(key);
  request.title = std::string(MessageTitle(type));
  // The captions follow the order of `buttons`, one for each button.
  for (Button button : request.buttons) request.buttonCaptions.emplace_back(ButtonCaption(button));
  return ui.ShowMessage(request);
}

}  // namespace wattora
