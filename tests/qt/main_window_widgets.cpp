/*
 * Helpers shared by the main-window tests: they tell designed widgets from Qt's internal parts,
 * find a widget's page, and turn captions into what a person reads.
 */
#include "qt/main_window_widgets.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

namespace wattora {

bool IsDesignedWidget(const QWidget& widget) {
  const QString name = widget.objectName();
  // Unnamed widgets and Qt's own qt_-prefixed parts are not ours.
  if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) return false;
  // Anything nested in a tab bar, combo box, line edit or spin box is an inner part of that
  // widget.
  for (const QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
    if (qobject_cast<const QTabBar*>(parent) || qobject_cast<const QComboBox*>(parent) ||
        qobject_cast<const QLineEdit*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent)) {
      return false;
    }
  }
  return true;
}

const QWidget* EnclosingPage(const QWidget& widget) {
  // Starts at the widget itself, so a page is its own enclosing page.
  for (const QWidget* w = &widget; w; w = w->parentWidget()) {
    for (const char* page : kPageNames) {
      if (w->objectName() == QLatin1String(page)) return w;
    }
  }
  return nullptr;
}

QString SpokenCaption(QString caption) {
  // "&&" is a literal ampersand; a single "&" marks the access key.
  caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
  caption.remove(QLatin1Char('&'));
  caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return caption;
}

QString SpokenFieldCaption(const QString& caption) {
  QString spoken = SpokenCaption(caption).trimmed();
  if (spoken.endsWith(QLatin1Char(':'))) spoken.chop(1);
  return spoken.trimmed();
}

}  // namespace wattora
