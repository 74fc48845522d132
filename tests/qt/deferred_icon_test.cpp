// Icons made on first use: the menu bar's overflow button holds one from the desktop style,
// and it must look as Fusion's own.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "app/qt/deferred_icon.h"
#include "qt/qt_test_application.h"

namespace wattora {
namespace {

QIcon Square(Qt::GlobalColor colour) {
  QPixmap pixmap(8, 8);
  pixmap.fill(colour);
  return QIcon(pixmap);
}

TEST(DeferredIcon, IsMadeOnceWhenFirstDrawnNotWhenTakenOrCopied) {
  StyledTestApplication();
  int made = 0;
  const QIcon icon = DeferredIcon([&made] {
    ++made;
    return Square(Qt::red);
  });
  const QIcon copy = icon;
  EXPECT_FALSE(copy.isNull());
  EXPECT_EQ(made, 0);
  EXPECT_EQ(copy.pixmap(8).toImage().pixelColor(4, 4), QColor(Qt::red));
  EXPECT_EQ(icon.actualSize(QSize(8, 8)), QSize(8, 8));
  EXPECT_EQ(made, 1);
}

TEST(DeferredIcon, TheOverflowButtonsLookAsFusionDrawsThem) {
  StyledTestApplication();
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  for (const auto icon : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    SCOPED_TRACE(int(icon));
    const QImage expected = fusion->standardIcon(icon).pixmap(16).toImage();
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(QApplication::style()->standardIcon(icon).pixmap(16).toImage(), expected);
  }
}

}  // namespace
}  // namespace wattora
