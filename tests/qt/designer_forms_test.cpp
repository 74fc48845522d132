// The forms open in Qt Designer: Designer's own loader builds each of them, with the same
// named widgets as the compiled window (the step pages, classes of their own, aside).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUiLoader>
#include <memory>
#include <set>

#include "app/qt/About.h"
#include "app/qt/AppSelect.h"
#include "app/qt/EngUnits.h"
#include "app/qt/Fan.h"
#include "app/qt/Loadscr.h"
#include "qt/main_window_widgets.h"
#include "qt/qt_test_application.h"

namespace wattora {
namespace {

std::set<QString> NamedWidgets(const QWidget& root) {
  std::set<QString> names;
  for (const QWidget* widget : root.findChildren<QWidget*>()) {
    if (IsDesignedWidget(*widget) && !(EnclosingPage(*widget) && EnclosingPage(*widget) != widget)) {
      names.insert(widget->objectName());
    }
  }
  return names;
}

template <typename Window>
void ExpectDesignerBuilds(const char* form) {
  SCOPED_TRACE(form);
  QFile file(QDir(QStringLiteral(WATTORA_FORMS_DIR)).filePath(QLatin1String(form) + ".ui"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QUiLoader loader;
  loader.setWorkingDirectory(QFileInfo(file).absoluteDir());
  std::unique_ptr<QWidget> loaded(loader.load(&file));
  ASSERT_NE(loaded, nullptr) << loader.errorString().toStdString();
  EXPECT_EQ(loaded->objectName(), QLatin1String(form));
  Window compiled;
  EXPECT_EQ(NamedWidgets(*loaded), NamedWidgets(compiled));
}

TEST(DesignerForms, OpenWithDesignersLoader) {
  StyledTestApplication();
  ExpectDesignerBuilds<Fan>("Fan");
  ExpectDesignerBuilds<Loadscr>("Loadscr");
  ExpectDesignerBuilds<About>("About");
  ExpectDesignerBuilds<AppSelect>("AppSelect");
  ExpectDesignerBuilds<EngUnits>("EngUnits");
}

}  // namespace
}  // namespace wattora
