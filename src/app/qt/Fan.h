#pragma once
// The main window of the desktop program, laid out in forms/Fan.ui: the menu bar, and the
// main menu, introduction, steps and graphs screens stacked in one place. It holds the core's
// state of the window; the widgets carry the component names of that state.

#include <QMainWindow>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "app/qt/qt_user_interface.h"
#include "charts/qt/chart_views.h"
#include "options/settings_store.h"

namespace Ui {
class Fan;
}

namespace wattora {

class Fan : public QMainWindow {
  Q_OBJECT

 public:
  explicit Fan(QWidget* parent = nullptr);
  ~Fan() override;

  MainWindow& State() { return *state_; }
  // Opens an analysis named on the command line.
  void OpenFromCommandLine(const std::string& path);
  // The chart views in the chart frames of the pages, one per chart of the form.
  ChartViews& Charts() { return charts_; }

 private:
  void ShowTitle();
  void SyncCharts();

  std::unique_ptr<Ui::Fan> form_;
  QtUserInterface ui_;
  std::unique_ptr<MainWindow> state_;
  std::unique_ptr<SettingsStore> mainWindowStore_;
  ChartViews charts_;
};

}  // namespace wattora
