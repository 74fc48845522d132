#include "app/qt/desktop_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitWattoraImages() { Q_INIT_RESOURCE(wattora_images); }

namespace wattora {

void LoadDesktopResources() {
  static const bool loaded = (InitWattoraImages(), true);
  (void)loaded;
}

}  // namespace wattora
