#pragma once
// The "Compare All Systems" window: the drive against every conventional system of the
// analysis with lifetime economics and CO2, a bar chart of the annual energy cost of each, and
// the analysis's economics inputs, recomputed as they are left. The figures and the field rules
// are the core's (app/systems_comparison.h); this window shows them and forwards the edits.

#include <QDialog>
#include <memory>
#include <vector>

#include "app/main_window.h"
#include "app/systems_comparison.h"

namespace Ui {
class CompareSystems;
}

class QLineEdit;

namespace wattora {

class CompareSystems : public QDialog {
  Q_OBJECT

 public:
  CompareSystems(MainWindow& state, QWidget* parent = nullptr);
  ~CompareSystems() override;

  // Fills the fields, the table and the chart from the analysis as it stands.
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Leave(const EconomicsField& field, QLineEdit* edit);
  void PaintChart(QPainter& painter, const QRect& area) const;
  void Print();

  MainWindow& state_;
  std::unique_ptr<Ui::CompareSystems> form_;
  std::vector<std::pair<EconomicsField, QLineEdit*>> fields_;
  std::vector<ComparisonRow> rows_;
};

}  // namespace wattora
