#pragma once
// Step 7 of an analysis: the report outputs, the graphs the report includes and the
// commands that end an analysis.
// A Designer form; the binder finds its widgets by their object names.

#include <QWidget>

namespace wattora {

class ReportStepPage : public QWidget {
  Q_OBJECT

 public:
  explicit ReportStepPage(QWidget* parent = nullptr);
};

}  // namespace wattora
