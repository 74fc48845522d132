/*
 * Supplies the shared setup for the step page tests and the page shot tool: one QApplication per
 * suite, styled like the main window, and core windows that may have an example analysis opened.
 * It also provides helpers that copy the core form's state into a page built on its own.
 * LayoutUnits picks the parts of a page that are shown one at a time, and ShowForLayout shows one
 * of them at the tab area size with the others hidden. Callers build a page, call CopyFormInto,
 * then loop over LayoutUnits calling ShowForLayout before measuring or grabbing the page.
 */
#include "page_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "analysis/analysis_record.h"
#include "app/analysis_steps.h"
#include "app/qt/desktop_style.h"
#include "app/analysis_commands.h"
#include "ui/translation_table.h"

namespace wattora {
namespace {

// When the environment variable is set, its folder wins over the one named at build time, so the
// examples can be read from elsewhere without rebuilding.
std::filesystem::path ExamplesFolder() {
  if (const char* folder = std::getenv("WATTORA_EXAMPLES_DIR")) return folder;
  // The checkout's, named by the build: a compiler cache may make __FILE__ relative.
  return WATTORA_SOURCE_EXAMPLES;
}

// Converts by explicit length, so a string_view that is not null-terminated converts exactly; the
// size is narrowed to int.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// These are panels of the system data page that take turns in one place; ShowForLayout shows only
// one of them at a time, and LayoutUnits lays each out on its own.
const std::set<QString>& StackedPanels() {
  static const std::set<QString> names = {"Step2", "DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH"};
  return names;
}

// Hidden parts that the core shows at times: the curve check note and the graph page.
const std::set<QString>& SometimesShown() {
  static const std::set<QString> names = {"NOTE1", "NOTE2", "BEVELNOTE", "GraphPanel"};
  return names;
}

// A QTabWidget keeps its pages in an inner stacked widget with this Qt object name, so a widget
// whose parent has that name is one of a tab widget's pages.
bool IsTabPage(const QWidget* widget) {
  const QWidget* stack = widget->parentWidget();
  return stack && stack->objectName() == "qt_tabwidget_stackedwidget";
}

// Runs three rounds, because showing or resizing can post further layout requests that only run in
// a later round.
void ProcessLayoutEvents() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

}  // namespace

std::unique_ptr<QApplication> PagesTest::app_;

// An existing QApplication is reused and not replaced. argc and argv are static because
// QApplication keeps a reference to argc and uses argv for its whole lifetime.
void PagesTest::SetUpTestSuite() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "wattora_qt_tests";
  static char* argv[] = {name, nullptr};
  app_ = std::make_unique<QApplication>(argc, argv);
  ApplyDesktopStyle(*app_);  // the main window's style and font, so that sizes match
}

// Destroys only the application this fixture made; when an existing instance was reused, app_ is
// empty and reset does nothing.
void PagesTest::TearDownTestSuite() { app_.reset(); }

// Runs CreateMainWindow on the new core state before returning it, so callers get the state of a
// freshly created main window.
std::unique_ptr<CoreWindow> NewCoreWindow() {
  auto window = std::make_unique<CoreWindow>();
  CreateMainWindow(window->state);
  return window;
}

std::string ExampleFile(std::string_view fileName) {
  return (ExamplesFolder() / std::string(fileName)).string();
}

std::unique_ptr<CoreWindow> OpenExample(std::string_view fileName) {
  auto window = NewCoreWindow();
  const std::string path = ExampleFile(fileName);
  // A failed open is recorded as a test failure with the path, but the window is still returned
  // and the caller goes on.
  EXPECT_EQ(OpenNamedAnalysis(window->state, window->store, path), OpenOutcome::Loaded) << path;
  TabClick(window->state, 4);  // the step change shows the comparison, savings and payback
  return window;
}

// Only widgets whose names match the form's are touched; names the form has but the page lacks are
// skipped, so one call serves any page.
void CopyFormInto(const MainWindowState& state, QWidget* root) {
  const Form& form = state.form;
  form.ForEachField([&](const std::string& name, const TextField& field) {
    if (auto* edit = root->findChild<QLineEdit*>(Q(name))) {
      edit->setText(Q(field.Text()));
      // Putting the cursor at 0 shows the start of a long text rather than its end, as a person
      // first sees it.
      edit->setCursorPosition(0);
      edit->setVisible(field.Visible());
    }
  });
  form.ForEachLabel([&](const std::string& name, const Label& label) {
    if (auto* widget = root->findChild<QLabel*>(Q(name))) {
      widget->setText(Q(label.Caption()));
      widget->setVisible(label.Visible());
    }
  });
  // Choices are copied only for these names: the comparison buttons, the report graph choices and
  // three system data choices. Any other button on a page keeps the state it was built with.
  std::vector<std::string_view> choices(kComparisonButtons.begin(), kComparisonButtons.end());
  choices.insert(choices.end(), kReportGraphChoices.begin(), kReportGraphChoices.end());
  choices.insert(choices.end(), {"HORIZ", "LOCKA144", "LOCKA149"});
  for (std::string_view name : choices) {
    auto* button = root->findChild<QAbstractButton*>(Q(name));
    if (!button) continue;
    const Choice& choice = form.ChoiceNamed(name);
    // An empty caption leaves the button's own text as built.
    if (!choice.Caption().empty()) button->setText(Q(choice.Caption()));
    button->setChecked(choice.Checked());
    button->setVisible(choice.Visible());
  }
  // Only R4 is moved: its vertical place comes from the choice's Top, and its x stays where the
  // page put it.
  if (auto* r4 = root->findChild<QWidget*>("R4")) r4->move(r4->x(), state.form.ChoiceNamed("R4").Top());
}

// The system data page yields its four stacked panels, in the set's sorted order, plus the pages
// of any QTabWidget it holds. A page with none of these yields just itself.
std::vector<QWidget*> LayoutUnits(QWidget* page) {
  std::vector<QWidget*> units;
  for (const QString& name : StackedPanels()) {
    if (auto* panel = page->findChild<QWidget*>(name)) units.push_back(panel);
  }
  if (auto* tabs = page->findChild<QTabWidget*>()) {
    for (int i = 0; i < tabs->count(); ++i) units.push_back(tabs->widget(i));
  }
  if (units.empty()) units.push_back(page);
  return units;
}

void ShowForLayout(QWidget* page, QWidget* unit) {
  // Stacked panels other than unit are hidden, and the sometimes-shown parts are forced visible,
  // so the layout is checked with the most it ever holds.
  for (QWidget* widget : page->findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    if (StackedPanels().contains(name)) {
      widget->setVisible(widget == unit);
    } else if (SometimesShown().contains(name)) {
      widget->show();
    }
  }
  // For a tab page, the enclosing QTabWidget is found by walking up the parents and switched to
  // that page.
  if (IsTabPage(unit)) {
    for (QWidget* w = unit->parentWidget(); w; w = w->parentWidget()) {
      if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        tabs->setCurrentWidget(unit);
        break;
      }
    }
  }
  // The page is shown and its layout run before resizing, then run again after it.
  page->show();
  ProcessLayoutEvents();
  // Once the layout knows what is shown, the page takes the size of the tab area.
  page->resize(kPageWidth, kPageHeight);
  ProcessLayoutEvents();
}

// Scans the main window's string rows whose key number is 10, 25 to 28 or 60 to 76, and keeps the
// longest English or German text. The tests put this text in NOTE2 so the note is laid out for its
// worst case.
QString LongestCheckNote() {
  QString longest;
  for (const TranslationRow& row : TableRows(TextTable::MainWindow)) {
    if (row.section != TextSection::Strings) continue;
    // The first four characters of each key are skipped and the rest is read as a number;
    // std::stoi throws if the rest does not begin with a number.
    const int number = std::stoi(row.key.substr(4));
    if (number != 10 && !(number >= 25 && number <= 28) && !(number >= 60 && number <= 76)) continue;
    for (int column : {kEnglishColumn, kGermanColumn}) {
      const std::string& cell = row.cells[static_cast<std::size_t>(column)];
      const QString text = QString::fromUtf8(cell.data(), static_cast<int>(cell.size()));
      // Length is counted in UTF-16 units; on a tie, the text met first is kept.
      if (text.size() > longest.size()) longest = text;
    }
  }
  return longest;
}

}  // namespace wattora
