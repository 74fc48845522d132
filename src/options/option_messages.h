#pragma once
// The messages of the setup and logo dialogs.

#include <span>

#include "ui/messages.h"

namespace wattora {

std::span<const MessageText> OptionMessages();

}  // namespace wattora
