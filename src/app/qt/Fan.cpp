#include "app/qt/Fan.h"

#include "app/qt/desktop_resources.h"
#include "app/qt/window_placement.h"
#include "app/analysis_commands.h"
#include "app/qt/report_charts.h"
#include "options/qt/qt_settings_store.h"
#include "report/qt/qt_report_device.h"
#ifdef _WIN32
#include "report/qt/mapi_mail_client.h"
#else
#include "report/qt/xdg_email_client.h"
#endif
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
  CentreOnScreen(*this);
  CreateMainWindow(*state_);
  reportDevice_ = std::make_unique<QtReportDevice>(this, MainWindowChartPainter(*state_));
#ifdef _WIN32
  mailClient_ = std::make_unique<MapiMailClient>(reinterpret_cast<void*>(winId()));
#else
  mailClient_ = std::make_unique<XdgEmailClient>();
#endif
  state_->report.device = reportDevice_.get();
  state_->report.mail = mailClient_.get();
  ShowTitle();
}

Fan::~Fan() = default;

void Fan::OpenFromCommandLine(const std::string& path) {
  OpenNamedAnalysis(*state_, *mainWindowStore_, path);
  ShowTitle();
}

void Fan::ShowTitle() {
  if (!state_->form.WindowTitle().empty()) setWindowTitle(QString::fromStdString(state_->form.WindowTitle()));
}

}  // namespace wattora
