#include "app/qt/Fan.h"

#include "app/qt/desktop_resources.h"
#include "app/qt/window_placement.h"
#include "app/analysis_commands.h"
#include "options/qt/qt_settings_store.h"
#include "ui_Fan.h"

namespace wattora {

Fan::Fan(QWidget* parent)
    : QMainWindow(parent),
      form_(std::make_unique<Ui::Fan>()),
      ui_(this),
      state_(std::make_unique<MainWindow>(ui_)),
      mainWindowStore_(std::make_unique<QtSettingsStore>(kMainWindowSettingsKey)) {
  LoadDesktopResources();
  form_->setupUi(this);
  ui_.SetCharts(&state_->charts, &state_->units);
  CentreOnScreen(*this);
  CreateMainWindow(*state_);
  charts_ = AttachChartViews(this, state_->charts);
  ShowTitle();
  SyncCharts();
}

Fan::~Fan() = default;

void Fan::OpenFromCommandLine(const std::string& path) {
  OpenNamedAnalysis(*state_, *mainWindowStore_, path);
  ShowTitle();
  SyncCharts();
}

void Fan::ShowTitle() {
  if (!state_->form.WindowTitle().empty()) setWindowTitle(QString::fromStdString(state_->form.WindowTitle()));
}

void Fan::SyncCharts() {
  charts_.SetNumberSeparators({state_->units.DecimalSeparator, state_->units.ThousandsSeparator});
  charts_.SyncAll(state_->charts);
}

}  // namespace wattora
