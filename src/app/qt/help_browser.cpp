#include "app/qt/help_browser.h"

#include <QHelpEngineCore>

namespace wattora {

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
  // Links between help pages stay inside the window; nothing is handed to a web browser.
  setOpenExternalLinks(false);
  setOpenLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  if (name.scheme() == QLatin1String("qthelp")) {
    if (engine_ == nullptr) return {};
    return engine_->fileData(name);
  }
  // Pages of a help file refer to nothing outside it.
  (void)type;
  return {};
}

}  // namespace wattora
