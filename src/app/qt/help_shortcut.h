#pragma once
// A dialog's help: its Help button and F1 anywhere in it show the same topic.

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <functional>

namespace wattora {

inline void ConnectHelp(QWidget& dialog, QAbstractButton& button, const std::function<void()>& show) {
  QObject::connect(&button, &QAbstractButton::clicked, &dialog, show);
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
  f1->setContext(Qt::WindowShortcut);
  QObject::connect(f1, &QShortcut::activated, &dialog, show);
}

}  // namespace wattora
