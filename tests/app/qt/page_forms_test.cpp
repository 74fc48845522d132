// The step pages open in Qt Designer, and the main window gives each of them the room it
// was designed for.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QUiLoader>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "app/qt/Fan.h"
#include "app/qt/pages/AdvancedCurveEditor.h"
#include "app/qt/pages/DutyCycleEditor.h"
#include "app/qt/pages/SystemDataPanel.h"
#include "app/qt/pages/ZoomedCurveView.h"
#include "page_fixture.h"
#include "page_inventory.h"

namespace wattora {
namespace {

// The .ui files sit in the pages folder beside the forms folder that the build names.
QDir PagesFolder() {
  // The checkout's, named by the build: a compiler cache may make __FILE__ relative.
  return QDir(QStringLiteral(WATTORA_FORMS_DIR "/../pages"));
}

// The names a form gives its widgets (not those inside Qt's own composite widgets).
std::set<QString> NamedWidgets(const QWidget& root) {
  std::set<QString> names;
  for (const QWidget* widget : root.findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    const QWidget* parent = widget->parentWidget();
    // Children of tab bars, combo boxes and line edits are Qt's internals and are left out, as are
    // unnamed widgets and names starting with qt_.
    const bool inner = qobject_cast<const QTabBar*>(parent) ||
                       qobject_cast<const QComboBox*>(parent) || qobject_cast<const QLineEdit*>(parent);
    if (!name.isEmpty() && !name.startsWith("qt_") && !inner) names.insert(name);
  }
  return names;
}

// One form to check: its .ui base name, and a function that builds the compiled class and hands
// ownership to the caller.
struct FormCase {
  std::string form;
  std::function<QWidget*()> make;
};

void PrintTo(const FormCase& formCase, std::ostream* out) { *out << formCase.form; }

// Covers every page of the inventory plus four further forms; those four are built with plain new,
// without the Build call the inventory's makers make.
std::vector<FormCase> Forms() {
  std::vector<FormCase> forms;
  for (const PageInventory& page : Pages()) forms.push_back({page.page, page.make});
  forms.push_back({"SystemDataPanel", [] { return new SystemDataPanel(); }});
  forms.push_back({"DutyCycleEditor", [] { return new DutyCycleEditor(); }});
  forms.push_back({"AdvancedCurveEditor", [] { return new AdvancedCurveEditor(); }});
  forms.push_back({"ZoomedCurveView", [] { return new ZoomedCurveView(); }});
  return forms;
}

class PageFormTest : public PagesTestWithParam<FormCase> {};

// Loads the .ui file at run time and compares its named widgets with those of the compiled class;
// the loaded form's top object must also be named after the form.
TEST_P(PageFormTest, OpensWithDesignersLoaderAsCompiled) {
  QFile file(PagesFolder().filePath(QString::fromStdString(GetParam().form) + ".ui"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  QUiLoader loader;
  std::unique_ptr<QWidget> loaded(loader.load(&file));
  ASSERT_NE(loaded, nullptr) << loader.errorString().toStdString();
  EXPECT_EQ(loaded->objectName(), QString::fromStdString(GetParam().form));
  std::unique_ptr<QWidget> compiled(GetParam().make());
  // Designer shows the panels of the system data page as placeholders; their own forms
  // hold their widgets.
  const std::set<QString> loadedNames = NamedWidgets(*loaded);
  std::set<QString> compiledNames;
  // For SystemDataPage, only names that Designer also has are compared, since the compiled page
  // holds its panels' inner widgets. The check below then requires exactly 4 names, so the
  // filtered comparison cannot pass with nothing in it.
  for (const QString& name : NamedWidgets(*compiled)) {
    if (GetParam().form != "SystemDataPage" || loadedNames.contains(name)) compiledNames.insert(name);
  }
  EXPECT_EQ(loadedNames, compiledNames);
  if (GetParam().form == "SystemDataPage") {
    EXPECT_EQ(loadedNames.size(), 4u);
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, PageFormTest, ::testing::ValuesIn(Forms()),
                         [](const auto& info) { return info.param.form; });

// Hides each of the four screens except the named one, so only that screen takes part in layout.
void ShowOnlyScreen(Fan& window, const char* shown) {
  for (const char* screen : {"MainMenuScreen", "GuideScreen", "StepsScreen", "GraphsScreen"}) {
    window.findChild<QWidget*>(screen)->setVisible(QLatin1String(screen) == QLatin1String(shown));
  }
}

// Runs pending layout events first, then requires the page to be at least the tab area size and at
// least its own minimum size hint.
void ExpectRoomFor(QWidget* page, const std::string& where) {
  SCOPED_TRACE(where);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  EXPECT_GE(page->width(), kPageWidth);
  EXPECT_GE(page->height(), kPageHeight);
  EXPECT_GE(page->width(), page->minimumSizeHint().width());
  EXPECT_GE(page->height(), page->minimumSizeHint().height());
}

TEST_F(PagesTest, TheMainWindowGivesEveryPageTheRoomItWasDesignedFor) {
  Fan window;
  window.show();
  window.BuildPages();
  ShowOnlyScreen(window, "StepsScreen");
  auto* steps = window.findChild<QTabWidget*>("CalcPanel");
  ASSERT_NE(steps, nullptr);
  for (const PageInventory& inventory : Pages()) {
    auto* page = window.findChild<QWidget*>(QString::fromStdString(inventory.page));
    ASSERT_NE(page, nullptr) << inventory.page;
    // The graphs page lives on its own screen, so that screen is shown and GraphPanel forced
    // visible before measuring.
    if (inventory.page == "GraphsPage") {
      ShowOnlyScreen(window, "GraphsScreen");
      window.findChild<QWidget*>("GraphPanel")->show();
      ExpectRoomFor(page, inventory.page);
      continue;
    }
    // Makes current the tab of CalcPanel that contains the page, so the page is laid out inside a
    // visible tab.
    for (int tab = 0; tab < steps->count(); ++tab) {
      if (steps->widget(tab)->isAncestorOf(page)) steps->setCurrentIndex(tab);
    }
    const std::vector<QWidget*> units = LayoutUnits(page);
    for (QWidget* unit : units) {
      // When the unit is the page itself, all units stay visible; otherwise only the unit is shown
      // among the units.
      for (QWidget* other : units) other->setVisible(other == unit || unit == page);
      ExpectRoomFor(page, inventory.page + " " + unit->objectName().toStdString());
    }
  }
}

}  // namespace
}  // namespace wattora
