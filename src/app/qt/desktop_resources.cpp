/*
 * Registers the raw picture resource once, and builds the program icon from one picture per listed
 * size.
 */
#include "app/qt/desktop_resources.h"

#include <QString>
#include <QtGlobal>
#include <initializer_list>

#include "app/qt/raw_picture.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitRawPictures() { Q_INIT_RESOURCE(raw_pictures); }

namespace wattora {

void LoadDesktopResources() {
  // The static's initializer registers the resource on the first call only.
  static const bool loaded = (InitRawPictures(), true);
  (void)loaded;
}

QIcon ProgramIcon() {
  LoadDesktopResources();
  QIcon icon;
  for (int size : {WATTORA_PROGRAM_ICON_SIZES}) icon.addPixmap(RawPicture(QStringLiteral("wattora-%1").arg(size)));
  return icon;
}

}  // namespace wattora
