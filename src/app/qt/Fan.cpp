#include "app/qt/Fan.h"

#include <QLabel>

#include "app/analysis_commands.h"
#include "app/qt/report_charts.h"
#include "options/qt/qt_settings_store.h"
#include "report/qt/qt_report_device.h"
#ifdef _WIN32
#include "report/qt/mapi_mail_client.h"
#else
#include "report/qt/xdg_email_client.h"
#endif

namespace wattora {

Fan::Fan(QWidget* parent)
    : QMainWindow(parent),
      ui_(this),
      state_(std::make_unique<MainWindow>(ui_)),
      mainWindowStore_(std::make_unique<QtSettingsStore>(kMainWindowSettingsKey)) {
  CreateMainWindow(*state_);
  reportDevice_ = std::make_unique<QtReportDevice>(this, MainWindowChartPainter(*state_));
#ifdef _WIN32
  mailClient_ = std::make_unique<MapiMailClient>(reinterpret_cast<void*>(winId()));
#else
  mailClient_ = std::make_unique<XdgEmailClient>();
#endif
  state_->report.device = reportDevice_.get();
  state_->report.mail = mailClient_.get();
  summary_ = new QLabel(this);
  summary_->setAlignment(Qt::AlignCenter);
  setCentralWidget(summary_);
  resize(1024, 700);
  ShowState();
}

Fan::~Fan() = default;

void Fan::OpenFromCommandLine(const std::string& path) {
  OpenNamedAnalysis(*state_, *mainWindowStore_, path);
  ShowState();
}

void Fan::ShowState() {
  const std::string title =
      state_->form.WindowTitle().empty() ? std::string("KRA\u00AE Wattora") : state_->form.WindowTitle();
  setWindowTitle(QString::fromStdString(title));
  const MainWindowState& s = *state_;
  summary_->setText(s.record.Application == ApplicationKind::None
                        ? QStringLiteral("Wattora")
                        : QString::fromStdString(std::string(ApplicationText(s.record.Application)) +
                                                 " analysis \"" + s.form.Text("QNUM") + "\""));
}

}  // namespace wattora
