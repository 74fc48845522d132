#pragma once
// The main window of the desktop program. It draws the core's form state and forwards
// widget events to core handlers.

#include <QLabel>
#include <QMainWindow>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "app/qt/qt_user_interface.h"
#include "options/settings_store.h"
#include "report/mail_client.h"
#include "report/report_device.h"

namespace wattora {

class Fan : public QMainWindow {
  Q_OBJECT

 public:
  explicit Fan(QWidget* parent = nullptr);
  ~Fan() override;

  MainWindow& State() { return *state_; }
  // Opens an analysis named on the command line.
  void OpenFromCommandLine(const std::string& path);

 private:
  void ShowState();

  QtUserInterface ui_;
  std::unique_ptr<MainWindow> state_;
  std::unique_ptr<SettingsStore> mainWindowStore_;
  std::unique_ptr<ReportDevice> reportDevice_;
  std::unique_ptr<MailClient> mailClient_;
  QLabel* summary_ = nullptr;
};

}  // namespace wattora
