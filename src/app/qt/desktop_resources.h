#pragma once
// The pictures of the desktop program (splash, About, main menu, icon) live in a Qt resource
// compiled into the static Qt library; windows that show them load it first.

namespace wattora {

void LoadDesktopResources();

}  // namespace wattora
