#include "report/mail_client.h"

#include "ui/messages.h"

namespace wattora {

std::string_view MailResultName(int code) {
  // Codes 1 to 26 of the standard, except 7, which has no name here.
  static constexpr std::string_view kKeys[] = {
      "IDS_0",  "IDS_23", "IDS_24", "IDS_25", "IDS_26", "IDS_27", "IDS_28", "IDS_47", "IDS_29",
      "IDS_30", "IDS_31", "IDS_32", "IDS_33", "IDS_34", "IDS_35", "IDS_36", "IDS_36", "IDS_37",
      "IDS_38", "IDS_39", "IDS_40", "IDS_41", "IDS_42", "IDS_43", "IDS_44", "IDS_45", "IDS_46"};
  const bool named = code >= 0 && code < static_cast<int>(std::size(kKeys));
  return Message(TextTable::MessageHolder, named ? kKeys[code] : "IDS_47");
}

}  // namespace wattora
