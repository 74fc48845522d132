#include "app/qt/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace wattora {

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // The client area is placed, not the frame, whose size is unknown before the window shows.
  QRect client(QPoint(0, 0), window.size());
  client.moveCenter(screen->availableGeometry().center());
  window.setGeometry(client);
}

}  // namespace wattora
