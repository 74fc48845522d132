/*
 * Keeps a window's chart views as a list of names and ChartView pointers. Each added view gets the
 * current separators and a click connection, and SyncAll and SetNumberSeparators walk the whole
 * list. The views are held through QPointer, so a view deleted along with its widgets turns null
 * and is skipped. AttachUnder builds views inside the named frames and syncs only the new ones.
 */
#include "charts/qt/chart_views.h"

#include <QFrame>
#include <QLayout>
#include <QVBoxLayout>

namespace wattora {

void ChartViews::Add(std::string name, ChartView* view) {
  // A view added later still gets separators that were set earlier.
  view->SetNumberSeparators(separators_);
  ConnectClick(name, view);
  // Names are not checked for duplicates; View returns the first view of a name.
  views_.emplace_back(std::move(name), view);
}

void ChartViews::SyncAll(const ChartSet& charts) {
  for (const auto& [name, view] : views_) {
    if (view && charts.Has(name)) view->Sync(charts.Named(name));
  }
}

// The function is replaced inside the shared slot, so connections made before or after this call
// all reach the new callback.
void ChartViews::OnClick(std::function<void(const std::string& chart)> callback) { *onClick_ = std::move(callback); }

void ChartViews::ConnectClick(const std::string& name, ChartView* view) {
  // The callback is shared rather than this object captured: a ChartViews is moved around.
  QObject::connect(view, &ChartView::clicked, view, [callback = onClick_, chart = name] {
    // The chart's name is captured by value, and a click does nothing while no callback is set.
    if (*callback) (*callback)(chart);
  });
}

void ChartViews::SetNumberSeparators(const NumberSeparators& separators) {
  separators_ = separators;
  for (const auto& [name, view] : views_) {
    if (view) view->SetNumberSeparators(separators);
  }
}

ChartView* ChartViews::View(std::string_view name) const {
  for (const auto& [chart, view] : views_) {
    if (chart == name) return view;
  }
  return nullptr;
}

void ChartViews::AttachUnder(QWidget* root, const ChartSet& charts) {
  // Views below this index were attached earlier and are not synced again here.
  const std::size_t first = views_.size();
  charts.ForEach([&](const std::string& name, const Chart&) {
    auto* frame = root->findChild<QFrame*>(QString::fromStdString(name));
    if (frame == nullptr) return;
    QLayout* layout = frame->layout();
    // A frame without a layout gets one with no margins, so the view fills the frame.
    if (layout == nullptr) {
      layout = new QVBoxLayout(frame);
      layout->setContentsMargins(0, 0, 0, 0);
    }
    auto* view = new ChartView(frame);
    // The frame carries the chart's name; the view inside it is named after it.
    const QString viewName = QString::fromStdString(name + "View");
    view->setObjectName(viewName);
    view->setAccessibleDescription(viewName);
    layout->addWidget(view);
    Add(name, view);
  });
  // Only the views added by this call are synced; a hidden one waits for its first show inside
  // ChartView::Sync.
  for (std::size_t i = first; i < views_.size(); ++i) {
    const auto& [name, view] = views_[i];
    if (charts.Has(name)) view->Sync(charts.Named(name));
  }
}

ChartViews AttachChartViews(QWidget* root, const ChartSet& charts) {
  ChartViews views;
  // The result is returned by value, and its click connections still work because they hold the
  // shared slot rather than the object.
  views.AttachUnder(root, charts);
  return views;
}

}  // namespace wattora
