#pragma once
// The texts of the report: its own fixed captions, the main window's captions it copies,
// the messages of the report actions, and the export and e-mail dialogs.

#include <span>
#include <string_view>

#include "ui/messages.h"

namespace wattora {

std::span<const MessageText> ReportMessages();

// A caption of the main window the report copies ("A120Caption" is "Design Head:").
std::string_view MainWindowCaption(std::string_view name);

}  // namespace wattora
