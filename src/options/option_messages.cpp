/*
 * The one message of the setup and logo dialogs: the logo table's "IDS_1" with its English text.
 */
#include <array>

#include "options/option_messages.h"

namespace wattora {

std::span<const MessageText> OptionMessages() {
  static constexpr std::array<MessageText, 1> kMessages = {{
      {TextTable::Logo, "IDS_1",
       "This file cannot be shown as a picture. Please choose a PNG, JPEG, bitmap or icon file."},
  }};
  return kMessages;
}

}  // namespace wattora
