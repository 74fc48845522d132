// Draws every chart of a default fan analysis and of a pump analysis to PNG files for review:
// page_<fan|pump>_<page>.png is the main window on each page that holds a chart (step 2 and
// its duty-cycle, advanced and zoomed panels, the five graph tabs), <chart>_<fan|pump>_screen.png
// the screen's view alone, <chart>_<fan|pump>_drawn.png the same chart drawn by DrawChart, and
// charts_<fan|pump>.pdf every chart on its own Letter page. Exits with 1 when a picture cannot
// be written or a chart page is missing. Run under a display server, e.g.
//   xvfb-run -a build/bin/wattora_chart_shots /tmp/shots-charts [LANGUAGE]   (1: German)
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <initializer_list>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <utility>
#include <vector>

#include "app/qt/Fan.h"
#include "ui/qt/apply_language.h"
#include "app/qt/desktop_style.h"
#include "charts/qt/chart_drawing.h"
#include "charts/qt/chart_view.h"
#include "options/setup_settings.h"
#include "ui/scripted_user_interface.h"
#include "walked_analysis.h"
#include <cstdlib>

namespace {

using wattora::ApplicationKind;
using wattora::Chart;

// Roughly the room each chart has in the main window.
QSize ScreenSize(const std::string& name) {
  if (name == "CurveChart" || name == "DutyChart") return {360, 250};
  if (name == "DutyCycleChart") return {430, 300};
  if (name == "Chart1") return {470, 330};
  return {760, 470};
}

bool SaveView(const Chart& chart, const QString& path, QSize size) {
  wattora::ChartView view;
  view.resize(size);
  view.Sync(chart);
  view.show();
  QApplication::processEvents();
  const bool saved = view.grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
  return saved;
}

bool SaveDrawn(const Chart& chart, const QString& path) {
  QImage image(800, 560, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  wattora::DrawChart(chart, painter, QRectF(0, 0, 800, 560));
  painter.end();
  const bool saved = image.save(path);
  std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
  return saved;
}

// Shows exactly one of the named siblings; false when that one is missing.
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

bool SaveWindow(QWidget& window, const QString& path) {
  QApplication::processEvents();
  const bool saved = window.grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
  return saved;
}

// The main window's chart pages, the window walking the same analysis itself: charts synced
// into its views from outside would be replaced by its own at its next event.
bool ShootPages(ApplicationKind kind, const QString& prefix) {
  wattora::ScriptedUserInterface port;
  wattora::Fan window(port);
  window.show();
  wattora::ApplyLanguage(&window, wattora::TextTable::MainWindow);  // the walk's captions go over it
  window.State().options.ShowIntroduction = false;
  window.Dispatch(wattora::ClickEvent(kind == ApplicationKind::Fan ? "NEWFAN" : "NEWPUMP"));
  window.Dispatch(wattora::ClickEvent("CONTINUE"));
  std::vector<std::pair<const char*, const char*>> fields = {
      {"A104", "0.1"}, {"A105", "50"}, {"A122", "50"}, {"A125", "50"}, {"A109", "15000"}};
  if (kind == ApplicationKind::Pump) fields.insert(fields.end(), {{"A120", "100"}, {"A121", "20"}, {"A123", "10"}});
  for (const auto& [field, text] : fields) {
    window.Dispatch(wattora::EditEvent(field, text));
    window.Dispatch(wattora::LeaveEvent(field));
  }
  window.Dispatch(wattora::ClickEvent("R4"));
  for (int step = 0; step < 4; ++step) window.Dispatch(wattora::ClickEvent("CONTINUE"));
  window.Dispatch(wattora::TabEvent("CalcPanel", 1));
  const auto screens = {"MainMenuScreen", "GuideScreen", "StepsScreen", "GraphsScreen"};
  const auto panels = {"Step2", "DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH"};
  bool ok = ShowOnly(window, screens, "StepsScreen");
  auto* steps = window.findChild<QTabWidget*>("CalcPanel");
  if (steps == nullptr) return false;
  steps->setCurrentIndex(1);
  for (const char* panel : panels) {
    ok = ShowOnly(window, panels, panel) && SaveWindow(window, prefix + panel + ".png") && ok;
  }
  ok = ShowOnly(window, screens, "GraphsScreen") && ok;
  if (auto* graphPage = window.findChild<QWidget*>("GraphPanel")) graphPage->show();
  auto* graphs = window.findChild<QTabWidget*>("GraphControl");
  if (graphs == nullptr) return false;
  for (int tab = 0; tab < graphs->count(); ++tab) {
    graphs->setCurrentIndex(tab);
    ok = SaveWindow(window, prefix + QString("graphs_tab%1.png").arg(tab)) && ok;
  }
  return ok;
}

bool Shoot(ApplicationKind kind, const QString& folder) {
  wattora::testing::WalkedAnalysis analysis(kind);
  const QString suffix = kind == ApplicationKind::Fan ? "fan" : "pump";
  bool ok = ShootPages(kind, folder + "/page_" + suffix + "_");
  QPdfWriter pdf(folder + "/charts_" + suffix + ".pdf");
  pdf.setPageSize(QPageSize(QPageSize::Letter));
  QPainter pdfPainter(&pdf);
  bool firstPage = true;
  analysis.state.charts.ForEach([&](const std::string& name, const Chart& chart) {
    const QString base = folder + "/" + QString::fromStdString(name) + "_" + suffix;
    ok = SaveView(chart, base + "_screen.png", ScreenSize(name)) && ok;
    ok = SaveDrawn(chart, base + "_drawn.png") && ok;
    if (!firstPage) pdf.newPage();
    firstPage = false;
    wattora::DrawChart(chart, pdfPainter, QRectF(QPointF(0, 0), pdf.pageLayout().paintRectPixels(pdf.resolution()).size()));
  });
  pdfPainter.end();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_FONT_DPI", "96");
  QApplication application(argc, argv);
  wattora::ApplyDesktopStyle(application);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/shots-charts");
  QDir().mkpath(folder);
  if (argc > 2) wattora::ApplyProgramLanguage(std::atoi(argv[2]));  // 1: German
  const bool fan = Shoot(ApplicationKind::Fan, folder);
  const bool pump = Shoot(ApplicationKind::Pump, folder);
  return fan && pump ? 0 : 1;
}
