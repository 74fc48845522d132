// The desktop program. All arguments joined with single spaces name an analysis file to
// open at start-up; "--quit" opens the window and closes it again at once (a smoke test).
#include <QApplication>
#include <QTimer>
#include <memory>
#include <string>
#include <string_view>

#include "app/qt/Fan.h"
#include "app/qt/Loadscr.h"
#include "app/qt/desktop_resources.h"
#include "app/qt/desktop_style.h"
#include "options/qt/xdg_folders.h"

int main(int argc, char** argv) {
  wattora::IgnoreRelativeXdgFolders();
  QApplication application(argc, argv);
  // Names the user's data folder (where a recovery file is kept), whatever the binary is called.
  QCoreApplication::setApplicationName(QStringLiteral("wattora"));
  wattora::ApplyDesktopStyle(application);
  wattora::InstallDesktopTerminateHook();
  // The desktop entry the windows belong to (wattora.desktop) and the icon they show.
  QGuiApplication::setDesktopFileName(QStringLiteral("wattora"));
  wattora::LoadDesktopResources();
  QApplication::setWindowIcon(wattora::ProgramIcon());

  std::string file;
  bool quit = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--quit") {
      quit = true;
      continue;
    }
    if (!file.empty()) file += ' ';
    file += argv[i];
  }

  auto splash = std::make_unique<wattora::Loadscr>();
  splash->show();
  QApplication::processEvents();  // painted before the main window is built

  wattora::Fan window;
  window.show();
  splash.reset();
  window.activateWindow();
  window.Start(file);
  if (quit) QTimer::singleShot(0, &window, &wattora::Fan::CloseWithoutQuestions);
  return application.exec();
}
