#include "app/message_catalog.h"

#include "app/main_window_commands.h"
#include "charts/chart_components.h"
#include "curve/curve_components.h"
#include "energy/energy_components.h"
#include "files/file_messages.h"
#include "options/option_messages.h"

namespace wattora {

void InstallMessageCatalog() {
  static const bool installed = [] {
    InstallMessageTexts({InputFieldMessages(), MainWindowCommandMessages(), NavigationMessages(), PipelineMessages(), CurveMessages(),
                         EnergyMessages(), ChartMessages(), FileMessages(), OptionMessages()});
    return true;
  }();
  (void)installed;
}

}  // namespace wattora
