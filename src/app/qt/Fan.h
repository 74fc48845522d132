#pragma once
// The main window of the desktop program, laid out in forms/Fan.ui: the menu bar, and the
// main menu, introduction, steps and graphs screens stacked in one place. It holds the core's
// state of the window; the widgets carry the component names of that state, a binder copies
// the state into them and sends their user events into the core's event path.

#include <QAbstractButton>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

#include "app/events.h"
#include "app/main_window.h"
#include "app/qt/qt_user_interface.h"
#include "charts/qt/chart_views.h"
#include "options/settings_store.h"
#include "report/mail_client.h"
#include "report/report_device.h"

namespace Ui {
class Fan;
}

namespace wattora {

class FormBinder;
class SpokenNames;

// How the desktop program ends after a fatal error's message: at once, without unwinding the
// windows and the application that are in the middle of a handler.
void InstallDesktopTerminateHook();

class Fan : public QMainWindow {
  Q_OBJECT

 public:
  explicit Fan(QWidget* parent = nullptr);
  // With another port for the messages and dialogs that core asks for (tests answer them
  // without modal boxes).
  explicit Fan(UserInterface& port, QWidget* parent = nullptr);
  ~Fan() override;

  MainWindow& State() { return *state_; }
  FormBinder& Binder() { return *binder_; }
  // The desktop's own port: its dialogs and the desktop's services.
  QtUserInterface& DesktopPort() { return ui_; }
  // The chart views in the chart frames of the pages, one per chart of the form.
  ChartViews& Charts() { return charts_; }

  // "Main window shown": the options, the main window's own settings, the file named on the
  // command line (empty: none), the recent menu; the first-run question a second later.
  void Start(const std::string& commandLineFile);
  // Opens an analysis named on the command line.
  void OpenFromCommandLine(const std::string& path);
  // Sends one user event through the core's event path and shows its outcome. Events that
  // arrive while a handler runs (a dialog's focus changes) are dropped.
  void Dispatch(const UserEvent& event);
  // Lays out the step and graph pages, binds their widgets and fills them. The window opens on
  // its main menu and does this the first time a page is shown; callers that want every widget
  // at once (tests, the screenshot program) call it themselves.
  void BuildPages();
  // Closes the window without the close questions (a smoke test of start-up).
  void CloseWithoutQuestions();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Fan(UserInterface* port, QWidget* parent);
  bool RunProgramSetup(int page);
  // Core work that runs outside the event path, under the same unexpected-error policy.
  // Sends the event into the core's event path unless a handler is running; false when dropped.
  bool Forward(const UserEvent& event);
  // Copies what changed into the widgets and the chart views.
  void SyncWidgets(bool force = false);

  std::unique_ptr<Ui::Fan> form_;
  QtUserInterface ui_;
  std::unique_ptr<SettingsStore> mainWindowStore_;
  std::unique_ptr<SettingsStore> setupStore_;
  // The report outputs through these; they outlive the state that points to them.
  std::unique_ptr<ReportDevice> reportDevice_;
  std::unique_ptr<MailClient> mailClient_;
  std::unique_ptr<MainWindow> state_;
  FormBinder* binder_ = nullptr;
  SpokenNames* spokenNames_ = nullptr;  // what a screen reader reads, following the captions
  ChartViews charts_;
  bool dispatching_ = false;
  bool closing_ = false;
  bool pagesBuilt_ = false;
  // The report step's "Comparison of All Systems" box: no component of the form; it shows the
  // program option and clicks its command.
  QAbstractButton* allSystemsPageBox_ = nullptr;
};

}  // namespace wattora
