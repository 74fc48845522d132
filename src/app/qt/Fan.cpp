/*
 * Sets up the Qt main window around the core MainWindow state and routes user events to the core's
 * Dispatch. The constructor creates the stores, the state, the report device, mail client, chart
 * views and form binder, wiring their callbacks back here; Start then loads options and language
 * and sends the shown event. Dispatch handles one event at a time, guarded by dispatching_, then
 * copies the core's form into the widgets. Step and graph pages are built the first time their
 * screens become visible.
 */
#include "app/qt/Fan.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/qt/apply_language.h"
#include "app/analysis_commands.h"
#include "app/main_window_commands.h"
#include "app/qt/desktop_resources.h"
#include "app/qt/form_binder.h"
#include "app/qt/pages/deferred_page.h"
#include "app/qt/raw_picture.h"
#include "app/qt/spoken_names.h"
#include "app/qt/window_placement.h"
#include "options/qt/MULT.h"
#include "app/qt/CompareSystems.h"
#include "app/qt/report_charts.h"
#include "options/qt/qt_settings_store.h"
#include "options/setup_settings.h"
#include "report/qt/qt_report_device.h"
#include "ui/fatal.h"
#include "ui/translation_table.h"
#ifdef _WIN32
#include "report/mapi_mail_client.h"
#else
#include "report/qt/xdg_email_client.h"
#endif
#include "ui_Fan.h"

namespace wattora {
namespace {

constexpr int kFirstRunDelayMs = 1000;

}  // namespace

void InstallDesktopTerminateHook() {
  // On a fatal termination pending C streams are flushed and the process quits without running
  // destructors or atexit handlers.
  SetTerminateHook([] {
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
  });
}

// Without a port the window's own Qt interface ui_ serves as the state's interface.
Fan::Fan(QWidget* parent) : Fan(nullptr, parent) {}

Fan::Fan(UserInterface& port, QWidget* parent) : Fan(&port, parent) {}

// state_ takes references to the two stores and to ui_, so those must exist before it is made.
Fan::Fan(UserInterface* port, QWidget* parent)
    : QMainWindow(parent),
      form_(std::make_unique<Ui::Fan>()),
      ui_(this),
      mainWindowStore_(std::make_unique<QtSettingsStore>(kMainWindowSettingsKey)),
      setupStore_(std::make_unique<QtSettingsStore>(kSetupSettingsKey)),
      state_(std::make_unique<MainWindow>(port != nullptr ? *port : ui_, *mainWindowStore_, *setupStore_)) {
  state_->RecoveryFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  LoadDesktopResources();
  form_->setupUi(this);
  form_->MainMenuPicture->setPixmap(RawPicture(u"main_menu"));
  form_->GuidePicture->setPixmap(RawPicture(u"about"));
  ui_.SetCharts(&state_->charts, &state_->units);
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
  charts_ = AttachChartViews(this, state_->charts);
  // Chart clicks and bound widget events both enter the core through Dispatch.
  charts_.OnClick([this](const std::string& chart) { Dispatch(ClickEvent(chart)); });
  binder_ = new FormBinder(*this, state_->form, state_->units, [this](const UserEvent& event) { Dispatch(event); });
  ui_.SetBeforeDialog([this] { SyncWidgets(); });
  ui_.SetProgramSetup([this](int page) { return RunProgramSetup(page); });
  state_->SystemsComparisonWindow = [this] {
    CompareSystems dialog(*state_, this);
    dialog.exec();
  };
  ui_.SetProgramFolder(QCoreApplication::applicationDirPath());
  ShowMainMenu(*state_);
  spokenNames_ = &SpokenNames::Of(*this, TextTable::MainWindow);
  spokenNames_->Plan();
  SyncWidgets(true);
}

Fan::~Fan() = default;

void Fan::Start(const std::string& commandLineFile) {
  LoadProgramOptions(*setupStore_, state_->options, state_->units);
  ApplyToolkitLanguage(state_->options.LanguageIndex);
  Forward(ShownEvent(commandLineFile));
  // The designed captions in the language first, then everything the core has set over them.
  ApplyLanguage(this, TextTable::MainWindow);
  SyncWidgets(true);
  // The first-run question is sent as a timer event one second after Start.
  if (state_->FirstRunQuestionDue) {
    QTimer::singleShot(kFirstRunDelayMs, this, [this] { Dispatch(TimerEvent(kFirstRunTimer)); });
  }
}

void Fan::OpenFromCommandLine(const std::string& path) { Dispatch(OpenFileEvent(path)); }

bool Fan::Forward(const UserEvent& event) {
  // An event arriving while another is being dispatched is dropped and reported as not forwarded.
  if (dispatching_) return false;
  dispatching_ = true;
  wattora::Dispatch(*state_, event);
  dispatching_ = false;
  return true;
}

void Fan::Dispatch(const UserEvent& event) {
  // A dropped event leaves the widgets unsynced here; the outer Dispatch syncs them when it ends.
  if (!Forward(event)) return;
  SyncWidgets();
  if (state_->ExitRequested) {
    state_->ExitRequested = false;
    // Closing is queued with a zero timer so it happens after the current event handling returns,
    // and it still passes through closeEvent.
    QTimer::singleShot(0, this, &QWidget::close);
  }
}

void Fan::CloseWithoutQuestions() {
  // closing_ makes closeEvent accept at once, without asking the core.
  closing_ = true;
  close();
}

bool Fan::RunProgramSetup(int page) {
  SetupDialogContext context{state_->options,
                             state_->units,
                             *setupStore_,
                             ui_,
                             [this](std::string_view topic) { ui_.ShowHelpTopic(topic); },
                             state_->record.Application != ApplicationKind::None,
                             page == 1 ? SetupPage::ReportLayout : SetupPage::Preferences};
  const bool saved = wattora::RunProgramSetup(context, this);
  // The main window takes a newly chosen language when the setup dialog closes; what the core
  // has set stays over the designed captions.
  ApplyToolkitLanguage(ActiveLanguage());
  ApplyLanguage(this, TextTable::MainWindow);
  SyncWidgets(true);
  return saved;
}

void Fan::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  // CloseAllowed is cleared first, so the window stays open unless the core sets it while handling
  // the request; a request dropped as nested leaves the close ignored.
  state_->CloseAllowed = false;
  if (Forward(CloseRequestedEvent())) SyncWidgets();
  if (state_->CloseAllowed) {
    closing_ = true;
    event->accept();
  } else {
    event->ignore();
  }
}

void Fan::BuildPages() {
  if (pagesBuilt_) return;
  pagesBuilt_ = true;
  for (DeferredPage* page : findChildren<DeferredPage*>()) {
    page->Build();
    // As at start-up: the designed captions in the language, then what the core has set.
    ApplyLanguage(page, TextTable::MainWindow);
    binder_->BindUnder(*page);
    charts_.AttachUnder(page, state_->charts);
  }
}

void Fan::SyncWidgets(bool force) {
  const Form& form = state_->form;
  form_->CompareSystemsItem->setEnabled(state_->record.Application != ApplicationKind::None);
  // Showing the steps or graphs screen triggers the one-time page build, before the binder syncs.
  if (form.Visible("StepsScreen") || form.Visible("GraphsScreen")) BuildPages();
  binder_->Sync(force);
  charts_.SetNumberSeparators({state_->units.DecimalSeparator, state_->units.ThousandsSeparator});
  charts_.SyncAll(state_->charts);
  // Until the constructor sets spokenNames_, syncs skip it.
  if (spokenNames_ != nullptr) spokenNames_->Refresh();
}

}  // namespace wattora
