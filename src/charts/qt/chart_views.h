#pragma once
// The chart views of a window: one per chart of the form, placed into the empty frame that
// carries the chart's name, synced together after every event.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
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
  // Puts a view into each chart frame under `root` (see AttachChartViews), adds the views and
  // syncs them; for frames made after the first views (a page laid out when first needed).
  void AttachUnder(QWidget* root, const ChartSet& charts);
  // Syncs each view with the chart of its name; views whose chart is gone are left alone.
  void SyncAll(const ChartSet& charts);
  // Calls `callback` with the chart's name when a view, present or added later, is clicked.
  void OnClick(std::function<void(const std::string& chart)> callback);
  void SetNumberSeparators(const NumberSeparators& separators);

  ChartView* View(std::string_view name) const;
  std::size_t Count() const { return views_.size(); }

 private:
  void ConnectClick(const std::string& name, ChartView* view);

  std::vector<std::pair<std::string, QPointer<ChartView>>> views_;
  std::shared_ptr<std::function<void(const std::string& chart)>> onClick_ =
      std::make_shared<std::function<void(const std::string& chart)>>();
  NumberSeparators separators_{".", ","};
};

// For each chart of the set, puts a view into the layout of the frame
// root->findChild<QFrame*>(name); charts without a frame are skipped. The views are synced
// once before they are returned.
ChartViews AttachChartViews(QWidget* root, const ChartSet& charts);

}  // namespace wattora
