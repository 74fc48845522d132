#pragma once
// Every subsystem contributes the English texts of the messages it shows; the catalog is the
// union of these lists, installed into the message lookup when the main window is created.

#include <span>

#include "ui/messages.h"

namespace wattora {

std::span<const MessageText> InputFieldMessages();
std::span<const MessageText> NavigationMessages();
std::span<const MessageText> PipelineMessages();

// Installs the union of every subsystem's list (once; later calls do nothing).
void InstallMessageCatalog();

}  // namespace wattora
