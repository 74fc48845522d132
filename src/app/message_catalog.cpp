/*
 * Installs every subsystem's message texts into the message lookup as one list the first time it
 * is called.
 */
#include "app/message_catalog.h"

#include "app/main_window_commands.h"
#include "charts/chart_components.h"
#include "curve/curve_components.h"
#include "energy/energy_components.h"
#include "files/file_messages.h"
#include "options/option_messages.h"
#include "report/report_texts.h"

namespace wattora {

void InstallMessageCatalog() {
  // A function-local static is initialised only once, so only the first call installs the texts.
  static const bool installed = [] {
    InstallMessageTexts({InputFieldMessages(), MainWindowCommandMessages(), NavigationMessages(), PipelineMessages(), CurveMessages(),
                         EnergyMessages(), ChartMessages(), FileMessages(), OptionMessages(), ReportMessages()});
    return true;
  }();
  (void)installed;
}

}  // namespace wattora
