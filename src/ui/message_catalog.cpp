/*
 * Gathers each subsystem's message list into one vector, in this fixed order.
 */
#include "ui/message_catalog.h"

namespace wattora {

std::vector<std::span<const MessageText>> MessageCatalogParts() {
  return {InputFieldMessages(), NavigationMessages(), PipelineMessages(), CurveMessages(), EnergyMessages(),
          ChartMessages(), FileMessages(), OptionMessages()};
}

}  // namespace wattora
