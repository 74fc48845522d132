/*
 * Wraps a factory in a QIcon whose engine makes the real icon on the first paint, size or pixmap
 * request, and answers later requests from that icon. An engine and its clones share the factory.
 * A clone copies an icon already made, so a clone taken before then calls the factory again.
 */
#include "app/qt/deferred_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>
#include <optional>

namespace wattora {
namespace {

class DeferredIconEngine : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::shared_ptr<const std::function<QIcon()>> make) : make_(std::move(make)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    // The scale goes to QIcon::pixmap as its device pixel ratio.
    return Icon().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  // Asked when a widget takes the icon; answering it must not make the icon.
  bool isNull() override { return icon_ ? icon_->isNull() : false; }
  QString key() const override { return QStringLiteral("wattora.deferred"); }
  QIconEngine* clone() const override {
    auto* copy = new DeferredIconEngine(make_);
    copy->icon_ = icon_;
    return copy;
  }

 private:
  // Calls the factory only while no icon is stored, so each engine makes it at most once.
  const QIcon& Icon() {
    if (!icon_) icon_ = (*make_)();
    return *icon_;
  }

  std::shared_ptr<const std::function<QIcon()>> make_;
  std::optional<QIcon> icon_;
};

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> make) {
  return QIcon(new DeferredIconEngine(std::make_shared<const std::function<QIcon()>>(std::move(make))));
}

}  // namespace wattora
