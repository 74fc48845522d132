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
  SetTerminateHook([] {
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
  });
}

Fan::Fan(QWidget* parent) : Fan(nullptr, parent) {}

Fan::Fan(UserInterface& port, QWidget* parent) : Fan(&port, parent) {}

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
  charts_.OnClick([this](const std::string& chart) { Dispatch(ClickEvent(chart)); });
  binder_ = new FormBinder(*this, state_->form, state_->units, [this](const UserEvent& event) { Dispatch(event); });
  ui_.SetBeforeDialog([this] { SyncWidgets(); });
  ui_.SetProgramSetup([this](int page) { return RunProgramSetup(page); });
  connect(form_->CompareSystemsItem, &QAction::triggered, this, [this] { ShowSystemsComparison(); });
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
  bool firstRun = false;
  dispatching_ = true;
  Guarded([&] { firstRun = MainWindowShown(*state_, commandLineFile); });
  dispatching_ = false;
  // The designed captions in the language first, then everything the core has set over them.
  ApplyLanguage(this, TextTable::MainWindow);
  SyncWidgets(true);
  if (firstRun) {
    QTimer::singleShot(kFirstRunDelayMs, this, [this] {
      if (dispatching_) return;
      dispatching_ = true;
      Guarded([this] { FirstRunQuestion(*state_); });
      dispatching_ = false;
      SyncWidgets();
    });
  }
}

void Fan::OpenFromCommandLine(const std::string& path) {
  Guarded([&] { OpenNamedAnalysis(*state_, *mainWindowStore_, path); });
  SyncWidgets();
}

void Fan::Dispatch(const UserEvent& event) {
  if (dispatching_) return;
  dispatching_ = true;
  wattora::Dispatch(*state_, event);
  dispatching_ = false;
  SyncWidgets();
  if (state_->ExitRequested) {
    state_->ExitRequested = false;
    QTimer::singleShot(0, this, &QWidget::close);
  }
}

void Fan::CloseWithoutQuestions() {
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
  bool mayClose = false;
  if (!dispatching_) {
    dispatching_ = true;
    Guarded([&] { mayClose = MayCloseProgram(*state_); });
    dispatching_ = false;
    SyncWidgets();
  }
  if (mayClose) {
    closing_ = true;
    event->accept();
  } else {
    event->ignore();
  }
}

void Fan::Guarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    if (FatalErrorInProgress()) throw;
    ReportUnexpectedError(*state_, error.what());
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
    if (auto* box = page->findChild<QAbstractButton*>(QStringLiteral("AllSystemsPageBox"))) allSystemsPageBox_ = box;
  }
}

void Fan::ShowSystemsComparison() {
  if (dispatching_ || state_->record.Application == ApplicationKind::None) return;
  dispatching_ = true;
  Guarded([this] {
    SyncWidgets();
    state_->ui.ShowSystemsComparison([this] {
      CompareSystems dialog(*state_, this);
      dialog.exec();
    });
  });
  dispatching_ = false;
  SyncWidgets();
}

void Fan::SyncWidgets(bool force) {
  const Form& form = state_->form;
  form_->CompareSystemsItem->setEnabled(state_->record.Application != ApplicationKind::None);
  if (form.Visible("StepsScreen") || form.Visible("GraphsScreen")) BuildPages();
  binder_->Sync(force);
  if (allSystemsPageBox_ != nullptr) allSystemsPageBox_->setChecked(state_->options.ReportAllSystemsPage);
  charts_.SetNumberSeparators({state_->units.DecimalSeparator, state_->units.ThousandsSeparator});
  charts_.SyncAll(state_->charts);
  if (spokenNames_ != nullptr) spokenNames_->Refresh();
}

}  // namespace wattora
