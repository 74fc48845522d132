// Renders the main window on each screen, step tab, step-2 panel and graph tab, its menus,
// every dialog, the example analyses on each step, a question and the help window on each
// topic to PNG files for review:  wattora_screenshots DIR [LANGUAGE]   (1: German)
// Exits with 1 when a picture cannot be written or a screen is missing.
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>

#include "analysis/unit_settings.h"
#include "app/qt/About.h"
#include "app/qt/CompareSystems.h"
#include "app/qt/AppSelect.h"
#include "app/qt/EngUnits.h"
#include "app/qt/Fan.h"
#include "app/qt/HelpWindow.h"
#include "app/qt/Loadscr.h"
#include "app/qt/MeasuredDataDialog.h"
#include "app/qt/PortfolioDialog.h"
#include "app/portfolio_summary.h"
#include "app/qt/qt_user_interface.h"
#include "app/events.h"
#include "ui/form_language.h"
#include "ui/help_file.h"
#include "ui/messages.h"
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QLineEdit>
#include <QProgressDialog>
#include <atomic>
#include <chrono>
#include <thread>
#include "ui/qt/apply_language.h"
#include "app/qt/desktop_style.h"
#include "options/EngUnits.h"
#include "options/setup_settings.h"
#include "options/program_options.h"

namespace {

// The main window's top-level screens, of which ShowOnly leaves one visible at a time.
constexpr const char* kScreens[] = {"MainMenuScreen", "GuideScreen", "StepsScreen", "GraphsScreen"};
// The panels that can fill step 2's tab; Step2 is the one shown again after the sweep.
constexpr const char* kStep2Panels[] = {"Step2", "DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH"};

// Grabs widgets into PNG files in one folder and remembers whether any shot or check failed, which
// main turns into exit code 1.
class Camera {
 public:
  explicit Camera(QString dir) : dir_(std::move(dir)) {}
  void Shoot(QWidget& widget, const QString& name) {
    // Pending events are handled first, so changes made just before the call are laid out and
    // painted in the grab.
    QApplication::processEvents();
    const QString path = dir_ + "/" + name + ".png";
    // A failed save is reported and flagged, but the run goes on to the next shot.
    if (!widget.grab().save(path)) Fail("cannot write " + path);
    // Each written path goes to standard output.
    std::printf("%s\n", qPrintable(path));
  }
  // Fail only reports and sets the flag; callers decide themselves whether to return.
  void Fail(const QString& why) {
    std::fprintf(stderr, "%s\n", qPrintable(why));
    failed_ = true;
  }
  bool Failed() const { return failed_; }

 private:
  QString dir_;
  bool failed_ = false;
};

// Shows exactly one of the named siblings; false when that one does not exist.
bool ShowOnly(QWidget& window, std::initializer_list<const char*> names, const char* shown) {
  // Names with no widget in the window are skipped; if shown is not among names, every found
  // widget is hidden and false returned.
  bool found = false;
  for (const char* name : names) {
    if (auto* widget = window.findChild<QWidget*>(name)) {
      widget->setVisible(qstrcmp(name, shown) == 0);
      // found becomes true only when the widget named by shown exists.
      found = found || qstrcmp(name, shown) == 0;
    }
  }
  return found;
}

void ShootMainWindow(Camera& camera) {
  wattora::Fan window;
  window.show();
  // The pages are built and the language applied before the first grab, so every shot has its
  // texts.
  window.BuildPages();
  wattora::ApplyLanguage(&window, wattora::TextTable::MainWindow);
  // Deduced as an initializer_list of the four names, reused by every ShowOnly call below.
  const auto screens = {kScreens[0], kScreens[1], kScreens[2], kScreens[3]};
  ShowOnly(window, screens, "MainMenuScreen");
  camera.Shoot(window, "main_menu");
  // Only the menu bar's direct child menus; each pops up at the window's top-left corner and is
  // hidden before the next, so one popup is open at a time.
  for (QMenu* menu : window.menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
    menu->popup(window.mapToGlobal(QPoint(0, 0)));
    camera.Shoot(*menu, "menu_" + menu->objectName());
    menu->hide();
  }
  ShowOnly(window, screens, "GuideScreen");
  camera.Shoot(window, "guide");

  ShowOnly(window, screens, "StepsScreen");
  auto* steps = window.findChild<QTabWidget*>("CalcPanel");
  // Without the steps tab widget no step or graph shot is taken and the run counts as failed.
  if (!steps) return camera.Fail("no CalcPanel");
  const auto panels = {kStep2Panels[0], kStep2Panels[1], kStep2Panels[2], kStep2Panels[3]};
  for (int tab = 0; tab < steps->count(); ++tab) {
    steps->setCurrentIndex(tab);
    // Tab index 1 is step 2, which gets one shot per panel instead of a single shot.
    if (tab != 1) {
      camera.Shoot(window, QString("step_tab%1").arg(tab));
      continue;
    }
    for (const char* panel : kStep2Panels) {
      if (!ShowOnly(window, panels, panel)) {
        // A missing panel is logged and skipped without marking the run failed.
        std::fprintf(stderr, "step 2 panel %s not there yet\n", panel);
        continue;
      }
      camera.Shoot(window, QString("step_tab1_%1").arg(panel));
    }
    // After the sweep the last panel is showing, so Step2 is made visible again.
    ShowOnly(window, panels, "Step2");
  }

  ShowOnly(window, screens, "GraphsScreen");
  // The graph page inside the screen is hidden until a graph command shows it.
  if (auto* graphPage = window.findChild<QWidget*>("GraphPanel")) graphPage->show();
  auto* graphs = window.findChild<QTabWidget*>("GraphControl");
  // A missing graph tab widget is logged and one plain shot taken, without marking a failure,
  // unlike a missing CalcPanel.
  if (!graphs) {
    std::fprintf(stderr, "GraphControl not there yet\n");
    camera.Shoot(window, "graphs");
    return;
  }
  for (int tab = 0; tab < graphs->count(); ++tab) {
    graphs->setCurrentIndex(tab);
    camera.Shoot(window, QString("graphs_tab%1").arg(tab));
  }
}

void ShootDialogs(Camera& camera) {
  wattora::Loadscr splash;
  splash.show();
  camera.Shoot(splash, "splash");

  wattora::About about;
  about.show();
  camera.Shoot(about, "about");

  wattora::AppSelect select;
  select.show();
  camera.Shoot(select, "application_selection");

  wattora::UnitSettings units;
  wattora::EngUnits overview;
  // The setup overview is filled from default units and default program options.
  overview.SetContent(wattora::SetupOverviewFor(units, wattora::ProgramOptions{}));
  overview.show();
  camera.Shoot(overview, "setup_overview");
}

// Lets the help engine's background work (contents, search index) finish.
void WaitFor(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// A week of quarter-hour readings in percent of design flow, as a logger exports it: off at
// night, a morning peak, a long afternoon at part load; one junk row and half a day missing.
QString WriteWeekLog(const QTemporaryDir& folder) {
  QString text = QStringLiteral("Timestamp;Supply fan flow %\r\n");
  // Seven days of 96 quarter-hours; the hour is quarter / 4 and the minute (quarter % 4) * 15.
  for (int day = 1; day <= 7; ++day) {
    for (int quarter = 0; quarter < 96; ++quarter) {
      const int hour = quarter / 4;
      // Skips hours 6 to 17 of day 4, 48 rows.
      if (day == 4 && hour >= 6 && hour < 18) continue;  // the logger was down
      // Outside 06:00 to 20:00 the flow stays at 2.0.
      double flow = 2.0;
      // The 06:00 to 09:00 peak cycles 88, 91, 94, 97; in the afternoon, quarter 40 of day 2 gives
      // 52 + 286 % 25 = 63.
      if (hour >= 6 && hour < 9) flow = 88 + (quarter % 4) * 3;
      else if (hour >= 9 && hour < 17) flow = 52 + ((quarter * 7 + day * 3) % 25);
      else if (hour >= 17 && hour < 20) flow = 35 + (quarter % 8) * 2;
      // Day, hour and minute are zero-padded to two digits and the value uses a decimal comma, so
      // 63.0 is written as 63,0.
      text += QStringLiteral("2025-06-%1 %2:%3;%4\r\n")
                  .arg(day, 2, 10, QLatin1Char('0'))
                  .arg(hour, 2, 10, QLatin1Char('0'))
                  .arg((quarter % 4) * 15, 2, 10, QLatin1Char('0'))
                  .arg(QString::number(flow, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
      // The junk row follows the 10:00 row of day 2.
      if (day == 2 && quarter == 40) text += QStringLiteral("2025-06-02 10:05;sensor fault\r\n");
    }
  }
  const QString path = folder.filePath(QStringLiteral("supply_fan_week.csv"));
  QFile file(path);
  // The file is written only if it opens; the path is returned either way.
  if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
  return path;
}

// The import dialog over the duty-cycle page: a week's log with the operating-time option, then
// a file that gives no duty cycle.
void ShootMeasuredData(Camera& camera, wattora::Fan& window, const QString& prefix) {
  // Both files live in this temporary folder and are deleted when the function returns.
  QTemporaryDir folder;
  const QString log = WriteWeekLog(folder);
  const QString off = folder.filePath(QStringLiteral("all_off.csv"));
  QFile file(off);
  if (file.open(QIODevice::WriteOnly)) file.write("flow\n1\n2\n3\n");
  file.close();
  bool shown = false;
  // Fires 200 ms later, while the dialog opened by the IMPORTDUTY click below is active, and
  // shoots it empty, with the week's log and the operating-time option, and with the second file.
  QTimer::singleShot(200, [&] {
    auto* dialog = qobject_cast<wattora::MeasuredDataDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    shown = true;
    camera.Shoot(*dialog, prefix + "_measured_data_empty");
    dialog->ChooseFile(log);
    if (auto* option = dialog->findChild<QCheckBox*>(QStringLiteral("OperatingTimeCheck"))) option->setChecked(true);
    camera.Shoot(*dialog, prefix + "_measured_data");
    dialog->ChooseFile(off);
    camera.Shoot(*dialog, prefix + "_measured_data_problem");
    // Closes the dialog without taking the data.
    dialog->reject();
  });
  window.Dispatch(wattora::ClickEvent("IMPORTDUTY"));
  // Marks the run failed when no measured-data dialog was active as the timer fired.
  if (!shown) camera.Fail("no measured-data dialog");
}

void ShootAnalysis(Camera& camera, const char* example, const QString& prefix) {
  wattora::Fan window;
  window.show();
  // The form captions are translated before the language is applied to the widgets.
  wattora::TranslateFormCaptions(window.State().form, wattora::TextTable::MainWindow);
  wattora::ApplyLanguage(&window, wattora::TextTable::MainWindow);
  window.OpenFromCommandLine(std::string(WATTORA_SOURCE_EXAMPLES) + "/" + example);
  // A message the walk meets is kept as a picture and answered with its first button.
  QTimer answers;
  int asked = 0;
  // Runs every 100 ms for the rest of this function; the numbering of message shots starts again
  // for each analysis.
  QObject::connect(&answers, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || box->buttons().isEmpty()) return;
    camera.Shoot(*box, QString("%1_message%2").arg(prefix).arg(++asked));
    box->buttons().front()->click();
  });
  answers.start(100);
  // Six step tabs, numbered from 0.
  for (int tab = 0; tab < 6; ++tab) {
    window.Dispatch(wattora::TabEvent("CalcPanel", tab));
    camera.Shoot(window, QString("%1_step_tab%2").arg(prefix).arg(tab));
  }
  // Step 2's duty cycle and advanced mode, then the graphs through the payback button.
  for (const char* panel : {"DUTYCYCLE", "ADVANCED"}) {
    // Each panel is opened from step 2, shot, and left through GOBACKSTEP2, so both start from the
    // same tab.
    window.Dispatch(wattora::TabEvent("CalcPanel", 1));
    window.Dispatch(wattora::ClickEvent(panel));
    camera.Shoot(window, QString("%1_step2_%2").arg(prefix, panel));
    // Only the duty-cycle panel offers the measured-data import.
    if (qstrcmp(panel, "DUTYCYCLE") == 0) ShootMeasuredData(camera, window, prefix);
    window.Dispatch(wattora::ClickEvent("GOBACKSTEP2"));
  }
  // Step tab 4 is selected before the PAYBACKGRAPH click that leads to the graphs.
  window.Dispatch(wattora::TabEvent("CalcPanel", 4));
  window.Dispatch(wattora::ClickEvent("PAYBACKGRAPH"));
  for (int tab = 0; tab < 5; ++tab) {
    window.Dispatch(wattora::TabEvent("GraphControl", tab));
    camera.Shoot(window, QString("%1_graphs_tab%2").arg(prefix).arg(tab));
  }
  {
    wattora::CompareSystems compare(window.State(), &window);
    compare.show();
    camera.Shoot(compare, prefix + "_compare_systems");
  }
  window.CloseWithoutQuestions();
}

// The portfolio summary dialog with a folder and a file chosen, then its progress window part
// way through a run.
void ShootPortfolio(Camera& camera) {
  QWidget owner;
  wattora::QtUserInterface ui(&owner);
  {
    // One input is the examples folder and the other a single file in it.
    wattora::PortfolioDialog dialog(wattora::PortfolioDialogRequestFor(), {}, &owner);
    dialog.AddInputs({WATTORA_SOURCE_EXAMPLES, std::string(WATTORA_SOURCE_EXAMPLES) + "/fan_office_tower.DMC"});
    if (auto* output = dialog.findChild<QLineEdit*>(QStringLiteral("OutputField"))) {
      output->setText(QStringLiteral("/home/engineer/campus_summary.xlsx"));
    }
    dialog.show();
    camera.Shoot(dialog, "portfolio_dialog");
  }
  // Atomic because the work function polls it while the timer callback sets it.
  std::atomic<bool> shot{false};
  QTimer::singleShot(300, [&] {
    auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (progress == nullptr) camera.Fail("no portfolio progress window");
    else camera.Shoot(*progress, "portfolio_progress");
    // Set even when no progress window was found, so the work loop ends either way.
    shot = true;
  });
  wattora::ProgressTask task;
  task.title = std::string(wattora::Message(wattora::TextTable::Portfolio, "IDS_10"));
  task.cancelCaption = std::string(wattora::Message(wattora::TextTable::Portfolio, "IDS_12"));
  task.steps = 12;
  task.text = [](int done) { return wattora::PortfolioProgressText(done, 12); };
  task.work = [&shot](const std::atomic<bool>& cancel, const std::function<void()>& stepDone) {
    // Five of the 12 steps are reported before waiting, so the window shows the run part way
    // through.
    for (int i = 0; i < 5; ++i) stepDone();
    while (!shot && !cancel) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  };
  ui.RunWithProgress(task);
}

void ShootQuestion(Camera& camera) {
  QWidget owner;
  wattora::QtUserInterface ui(&owner);
  QTimer::singleShot(200, [&camera] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return camera.Fail("no question shown");
    camera.Shoot(*box, "question");
    // Answers No, so the question ends without the Yes path.
    box->findChild<QAbstractButton*>("No")->click();
  });
  wattora::ShowMessage(ui, wattora::TextTable::MainWindow, wattora::MessageType::Confirmation, "IDS_21",
                       {wattora::Button::Yes, wattora::Button::No, wattora::Button::Cancel});
}

void ShootHelp(Camera& camera) {
  const std::string_view name = wattora::HelpFileFor(wattora::ActiveLanguage());
  // The help file for the active language is looked up beside the executable.
  const QString file = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(name.data(), name.size()));
  wattora::HelpWindow help;
  help.resize(900, 620);
  help.show();
  for (const char* topic : {"HLP_CONTENTS", "STEP_1", "Step_2", "Step_3", "Step_4", "Step_5", "Step_6",
                            "Step_7", "Program_Setup", "Measured_Data", "Portfolio_Summary"}) {
    help.OpenTopic(file, QLatin1String(topic));
    auto* contents = help.findChild<QTreeView*>("HelpContents");
    // Each topic waits until the contents tree has at least one row before the shot.
    WaitFor([contents] { return contents->model() && contents->model()->rowCount() > 0; });
    camera.Shoot(help, QString("help_%1").arg(topic));
  }
  // Index 1 of the navigation tabs is the one shot as the index.
  help.findChild<QTabWidget*>("HelpNavigation")->setCurrentIndex(1);
  camera.Shoot(help, "help_index");
  // Language 1 searches a German term, any other language an English one.
  help.Search(wattora::ActiveLanguage() == 1 ? "Amortisationszeit" : "payback");
  auto* hits = help.findChild<QListWidget*>("HelpSearchResults");
  // Waits until the first hit carries its UserRole data, not merely until a hit exists.
  WaitFor([hits] { return hits->count() > 0 && hits->item(0)->data(Qt::UserRole).isValid(); });
  camera.Shoot(help, "help_search");
  // An unknown topic and a missing file are shot as displayed and are not counted as failures.
  help.OpenTopic(file, "Step_99");
  camera.Shoot(help, "help_unknown_topic");
  help.OpenTopic(file + ".missing", "Step_6");
  camera.Shoot(help, "help_missing_file");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  wattora::ApplyDesktopStyle(application);
  // Wrong usage exits with 2, apart from the 1 that means a failed shot.
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: wattora_screenshots DIR [LANGUAGE]\n");
    return 2;
  }
  if (argc == 3) {
    // atoi gives 0 for text that is not a number.
    wattora::ApplyProgramLanguage(std::atoi(argv[2]));
    wattora::ApplyToolkitLanguage(wattora::ActiveLanguage());
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  // A folder that cannot be made shows up as failed writes and exit code 1.
  QDir().mkpath(dir);
  Camera camera(dir);
  ShootMainWindow(camera);
  ShootDialogs(camera);
  ShootAnalysis(camera, "fan_office_tower.DMC", "fan");
  ShootAnalysis(camera, "pump_chilled_water_metric.DMC", "pump");
  ShootPortfolio(camera);
  ShootQuestion(camera);
  ShootHelp(camera);
  return camera.Failed() ? 1 : 0;
}
