// Draws every step page, and each panel of the system data page, with the fan and the pump
// example opened, at the size of the steps screen's tab area: <page>_<panel>_<fan|pump>.png.
// Exits with 1 when an example cannot be opened or a picture cannot be written.
//   build/bin/wattora_page_shots /tmp/shots-pages   (QT_QPA_PLATFORM=offscreen or xvfb-run -a)
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <cstdio>
#include <memory>
#include <string>

#include "app/analysis_commands.h"
#include "app/analysis_steps.h"
#include "app/qt/desktop_style.h"
#include "page_fixture.h"
#include "page_inventory.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: wattora_page_shots FOLDER\n");
    return 2;
  }
  QApplication application(argc, argv);
  wattora::ApplyDesktopStyle(application);  // the main window's style and font
  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  int failures = 0;
  for (const char* example : {"fan_office_tower.DMC", "pump_chilled_water_metric.DMC"}) {
    const std::string path = wattora::ExampleFile(example);
    const std::string shortName = std::string(example).substr(0, std::string(example).find('_'));
    for (const wattora::PageInventory& inventory : wattora::Pages()) {
      auto core = wattora::NewCoreWindow();
      if (wattora::OpenNamedAnalysis(core->state, core->store, path) != wattora::OpenOutcome::Loaded) {
        std::fprintf(stderr, "FAILED to open %s\n", path.c_str());
        return 1;
      }
      wattora::TabClick(core->state, 4);  // the step change shows the comparison and savings
      std::unique_ptr<QWidget> page(inventory.make());
      wattora::CopyFormInto(core->state, page.get());
      if (auto* note = page->findChild<QLabel*>("NOTE2")) note->setText(wattora::LongestCheckNote());
      for (QWidget* unit : wattora::LayoutUnits(page.get())) {
        wattora::ShowForLayout(page.get(), unit);
        const QString file = QString("%1/%2_%3_%4.png")
                                 .arg(folder, QString::fromStdString(inventory.page), unit->objectName(),
                                      QString::fromStdString(shortName));
        const bool saved = page->grab().save(file);
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(file));
        if (!saved) ++failures;
      }
    }
  }
  return failures == 0 ? 0 : 1;
}
