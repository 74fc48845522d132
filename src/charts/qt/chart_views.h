#pragma once
// The chart views of a window: one per chart of the form, placed into the empty frame that
// carries the chart's name, synced together after every event.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/number_notation.h"
#include "charts/qt/chart_view.h"
#include "ui/chart_model.h"

namespace wattora {

class ChartViews {
 public:
  void Add(std::string name, ChartView* view);
  // Syncs each view with the chart of its name; views whose chart is gone are left alone.
  void SyncAll(const ChartSet& charts);
  // Calls `callback` with the chart's name when a view is clicked.
  void OnClick(std::function<void(const std::string& chart)> callback);
  void SetNumberSeparators(const NumberSeparators& separators);

  ChartView* View(std::string_view name) const;
  std::size_t Count() const { return views_.size(); }

 private:
  std::vector<std::pair<std::string, QPointer<ChartView>>> views_;
};

// For each chart of the set, puts a view into the layout of the frame
// root->findChild<QFrame*>(name); charts without a frame are skipped. The views are synced
// once before they are returned.
ChartViews AttachChartViews(QWidget* root, const ChartSet& charts);

}  // namespace wattora
