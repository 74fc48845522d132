#include "app/qt/desktop_style.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace wattora {

void ApplyDesktopStyle(QApplication& application) {
  // The windows have fixed sizes; one style keeps their metrics the same on every desktop.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) application.setStyle(fusion);
  application.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
}

}  // namespace wattora
