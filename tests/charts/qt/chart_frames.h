#pragma once
// A window laid out as the page forms lay out charts: an empty frame named after each chart,
// holding an empty vertical layout without margins.

#include <QFrame>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>

#include "ui/chart_model.h"

namespace wattora::testing {

inline std::unique_ptr<QWidget> ChartFrames(const ChartSet& charts, std::string_view without = {}) {
  auto root = std::make_unique<QWidget>();
  auto* rows = new QVBoxLayout(root.get());
  charts.ForEach([&](const std::string& name, const Chart&) {
    if (name == without) return;
    auto* frame = new QFrame(root.get());
    frame->setObjectName(QString::fromStdString(name));
    frame->setMinimumSize(400, 300);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(frame);
  });
  return root;
}

}  // namespace wattora::testing
