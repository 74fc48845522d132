// What the installed program loads at run time, tried inside an installed system: the help
// window opens a topic of each help file given (Qt Help reads them through the SQLite driver
// plugin), the picture formats of the logo dialog and the SVG icon engine are there, and Qt's
// own German texts load. One line per check; exits with 1 when any fails.
//   wattora_runtime_probe HELP_FILE...
#include <QApplication>
#include <QByteArrayList>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTranslator>
#include <cstdio>

#include "app/qt/HelpWindow.h"

namespace {

int failures = 0;

void Report(bool passed, const QString& what) {
  std::printf("%s %s\n", passed ? "ok" : "FAILED", qPrintable(what));
  if (!passed) ++failures;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  for (int i = 1; i < argc; ++i) {
    wattora::HelpWindow window;
    window.OpenTopic(QString::fromLocal8Bit(argv[i]), QStringLiteral("HLP_CONTENTS"));
    Report(!window.CurrentPage().isEmpty(), QStringLiteral("help file %1 opens at its contents").arg(argv[i]));
  }
  const QByteArrayList formats = QImageReader::supportedImageFormats();
  for (const char* format : {"png", "jpg", "bmp", "ico", "gif", "svg"}) {
    Report(formats.contains(format), QStringLiteral("pictures in %1 can be read").arg(format));
  }
  // A theme icon as an SVG file, as the desktop theme's icons in the file dialogs are.
  QTemporaryDir folder;
  QFile svg(folder.filePath(QStringLiteral("icon.svg")));
  Report(svg.open(QIODevice::WriteOnly) &&
             svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                       "<rect width='16' height='16' fill='red'/></svg>") > 0,
         QStringLiteral("an SVG icon is written"));
  svg.close();
  Report(!QIcon(svg.fileName()).pixmap(16, 16).isNull(), QStringLiteral("an SVG icon is drawn"));
  QTranslator german;
  Report(german.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
         QStringLiteral("Qt's German texts load"));
  return failures == 0 ? 0 : 1;
}
