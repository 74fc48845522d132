#pragma once
// Where the program's fixed-size windows appear on the screen.

class QWidget;

namespace wattora {

// Centres the window's client area on the screen it would appear on (the primary screen
// before it is shown).
void CentreOnScreen(QWidget& window);

}  // namespace wattora
