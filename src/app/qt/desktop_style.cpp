#include "app/qt/desktop_style.h"

#include <QApplication>
#include <QCommonStyle>
#include <QFont>
#include <QProxyStyle>
#include <QStyleFactory>

#include "app/qt/deferred_icon.h"

namespace wattora {
namespace {

// Fusion, except that the overflow buttons of menu bars and tool bars get their picture only
// when one is shown: every QMenuBar asks for it when it is built, and reading it would make
// the first window load and probe all image-format plugins.
class DesktopStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    if (option == nullptr &&
        (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)) {
      // Fusion draws these as the common style does; a style of its own outlives this one.
      return DeferredIcon([icon] { return QCommonStyle().standardIcon(icon); });
    }
    return QProxyStyle::standardIcon(icon, option, widget);
  }
};

}  // namespace

void ApplyDesktopStyle(QApplication& application) {
  // The windows have fixed sizes; one style keeps their metrics the same on every desktop.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) application.setStyle(new DesktopStyle(fusion));
  application.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
}

}  // namespace wattora
