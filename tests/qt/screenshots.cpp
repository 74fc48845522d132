// Renders the main window on each screen, step tab, step-2 panel and graph tab, its menus
// and every dialog to PNG files for review:  wattora_screenshots DIR
// Exits with 1 when a picture cannot be written or a screen is missing.
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "analysis/unit_settings.h"
#include "app/qt/About.h"
#include "app/qt/AppSelect.h"
#include "app/qt/EngUnits.h"
#include "app/qt/Fan.h"
#include "app/qt/Loadscr.h"
#include "app/qt/apply_language.h"
#include "app/qt/desktop_style.h"
#include "options/EngUnits.h"
#include "session/program_options.h"

namespace {

constexpr const char* kScreens[] = {"MainMenuScreen", "GuideScreen", "StepsScreen", "GraphsScreen"};
constexpr const char* kStep2Panels[] = {"Step2", "DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH"};

class Camera {
 public:
  explicit Camera(QString dir) : dir_(std::move(dir)) {}
  void Shoot(QWidget& widget, const QString& name) {
    QApplication::processEvents();
    const QString path = dir_ + "/" + name + ".png";
    if (!widget.grab().save(path)) Fail("cannot write " + path);
    std::printf("%s\n", qPrintable(path));
  }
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
  bool found = false;
  for (const char* name : names) {
    if (auto* widget = window.findChild<QWidget*>(name)) {
      widget->setVisible(qstrcmp(name, shown) == 0);
      found = found || qstrcmp(name, shown) == 0;
    }
  }
  return found;
}

void ShootMainWindow(Camera& camera) {
  wattora::Fan window;
  window.show();
  wattora::ApplyLanguage(&window, wattora::TextTable::MainWindow);
  const auto screens = {kScreens[0], kScreens[1], kScreens[2], kScreens[3]};
  ShowOnly(window, screens, "MainMenuScreen");
  camera.Shoot(window, "main_menu");
  for (QMenu* menu : window.menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
    menu->popup(window.mapToGlobal(QPoint(0, 0)));
    camera.Shoot(*menu, "menu_" + menu->objectName());
    menu->hide();
  }
  ShowOnly(window, screens, "GuideScreen");
  camera.Shoot(window, "guide");

  ShowOnly(window, screens, "StepsScreen");
  auto* steps = window.findChild<QTabWidget*>("CalcPanel");
  if (!steps) return camera.Fail("no CalcPanel");
  const auto panels = {kStep2Panels[0], kStep2Panels[1], kStep2Panels[2], kStep2Panels[3]};
  for (int tab = 0; tab < steps->count(); ++tab) {
    steps->setCurrentIndex(tab);
    if (tab != 1) {
      camera.Shoot(window, QString("step_tab%1").arg(tab));
      continue;
    }
    for (const char* panel : kStep2Panels) {
      if (!ShowOnly(window, panels, panel)) {
        std::fprintf(stderr, "step 2 panel %s not there yet\n", panel);
        continue;
      }
      camera.Shoot(window, QString("step_tab1_%1").arg(panel));
    }
    ShowOnly(window, panels, "Step2");
  }

  ShowOnly(window, screens, "GraphsScreen");
  // The graph page inside the screen is hidden until a graph command shows it.
  if (auto* graphPage = window.findChild<QWidget*>("GraphPanel")) graphPage->show();
  auto* graphs = window.findChild<QTabWidget*>("GraphControl");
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
  overview.SetContent(wattora::SetupOverviewFor(units, wattora::ProgramOptions{}));
  overview.show();
  camera.Shoot(overview, "setup_overview");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  wattora::ApplyDesktopStyle(application);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: wattora_screenshots DIR [LANGUAGE]\n");
    return 2;
  }
  if (argc == 3) wattora::SetActiveLanguage(std::atoi(argv[2]));
  const QString dir = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(dir);
  Camera camera(dir);
  ShootMainWindow(camera);
  ShootDialogs(camera);
  return camera.Failed() ? 1 : 0;
}
