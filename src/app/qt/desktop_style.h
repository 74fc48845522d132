#pragma once
// The look every window of the desktop program is designed for: the Fusion style and
// Liberation Sans 8 pt (the metric twin of Arial) at 96 pixels per inch.

class QApplication;

namespace wattora {

void ApplyDesktopStyle(QApplication& application);

}  // namespace wattora
