// Renders each page of the setup dialog and the logo dialog to PNG files for review, at
// 96 dpi: setup_page1.png .. setup_page5.png, setup_page3_locked.png (an analysis active),
// logo.png and logo_empty.png. Run under a display server, e.g.
//   xvfb-run -a wattora_setup_shots /tmp/shots-setup
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <cstdio>

#include <cstdlib>

#include "ui/translation_table.h"
#include "options/memory_settings_store.h"
#include "options/qt/CLOGO.h"
#include "options/qt/MULT.h"
#include "options/setup_settings.h"
#include "ui/scripted_user_interface.h"

namespace {

// Paints a 250 by 100 picture, a filled circle beside a bold caption, and saves it as
// sample_logo.png in the folder so the report page and logo dialog have a real picture to show.
// The path is returned whether or not the save worked.
QString DrawSampleLogo(const QString& folder) {
  QImage image(250, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setBrush(QColor(0, 90, 160));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(10, 15, 70, 70);
  painter.setPen(QColor(0, 60, 110));
  painter.setFont(QFont("Liberation Sans", 20, QFont::Bold));
  painter.drawText(QRect(90, 0, 160, 100), Qt::AlignVCenter, "ACME");
  painter.end();
  const QString path = folder + "/sample_logo.png";
  image.save(path);
  return path;
}

// Showing the widget and processing the pending events lets layout and painting run before grab().
// A line is printed for each file, and false is returned if the PNG could not be written.
bool Save(QWidget& widget, const QString& path) {
  widget.show();
  QApplication::processEvents();
  const bool saved = widget.grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  // Set before QApplication is built, so fonts are laid out at 96 dpi whatever the display
  // reports.
  qputenv("QT_FONT_DPI", "96");
  QApplication application(argc, argv);
  // The first argument is the output folder; without it the shots go to /tmp/shots-setup.
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/shots-setup");
  QDir().mkpath(folder);
  const QString logo = DrawSampleLogo(folder);

  // An in-memory store, so making the shots reads and writes no settings file.
  wattora::MemorySettingsStore store;
  store.Write("CUSTOMREP", "LOGOFN", logo.toStdString());
  store.Write("USER", "CPINFO", "Acme Fan & Pump Services Ltd\r\n1200 Industrial Parkway\r\nSpringfield, OH 45501\r\n");
  store.Write("USER", "PREP", "Jane Doe, Application Engineer\r\nPhone: 555-0100\r\n");
  // CRU 3 with CCT set selects the user-defined currency choice, with CCT as its symbol.
  store.Write("PROGRAM", "CRU", "3");
  store.Write("PROGRAM", "CCT", "CHF");
  store.Write("PROGRAM", "FFU", "3");
  // An optional second argument is stored as the program's language index.
  if (argc > 2) store.Write("PROGRAM", "LANGUAGE", argv[2]);  // 1: German
  wattora::ProgramOptions options;
  wattora::UnitSettings units;
  wattora::LoadProgramOptions(store, options, units);
  wattora::ScriptedUserInterface ui;

  bool ok = true;
  // Opens one dialog per page, each on that page; the file number is the page index plus one.
  for (int page = 0; page < wattora::kSetupPageCount; ++page) {
    wattora::TMULTIP dialog({options, units, store, ui, {}, false, static_cast<wattora::SetupPage>(page)});
    ok &= Save(dialog, QStringLiteral("%1/setup_page%2.png").arg(folder).arg(page + 1));
  }
  {
    // The true flag opens the dialog as if an analysis were active, so the units page is shown
    // with its choices locked.
    wattora::TMULTIP dialog({options, units, store, ui, {}, true, wattora::SetupPage::EngineeringUnits});
    ok &= Save(dialog, folder + "/setup_page3_locked.png");
  }
  {
    wattora::TCLG dialog(ui, logo);
    ok &= Save(dialog, folder + "/logo.png");
  }
  {
    // A path with no file behind it, for the logo dialog's state without a picture.
    wattora::TCLG dialog(ui, folder + "/no_such_logo.png");
    ok &= Save(dialog, folder + "/logo_empty.png");
  }
  // The exit code is 1 if any shot failed to save.
  return ok ? 0 : 1;
}
