#pragma once
// The messages of reading and writing analysis files.

#include <span>

#include "ui/messages.h"

namespace wattora {

std::span<const MessageText> FileMessages();

}  // namespace wattora
