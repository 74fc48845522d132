#pragma once
// The pictures of the desktop program (splash, About, main menu, icon) live in a Qt resource
// compiled into the static Qt library (app/qt/raw_picture.h); windows that show them load it
// first.

#include <QIcon>

namespace wattora {

void LoadDesktopResources();

// The program's window icon, from the raw renderings of its SVG at the window system's sizes.
QIcon ProgramIcon();

}  // namespace wattora
