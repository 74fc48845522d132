/*
 * Removes relative XDG folder variables from the environment, so the toolkit uses its default
 * folders.
 */
#include "options/qt/xdg_folders.h"

#include <QDir>
#include <QtGlobal>

namespace wattora {

void IgnoreRelativeXdgFolders() {
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
    const QString folder = qEnvironmentVariable(name);
    // An unset or empty variable is left as it is.
    if (!folder.isEmpty() && QDir::isRelativePath(folder)) qunsetenv(name);
  }
}

}  // namespace wattora
