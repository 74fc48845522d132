// What a screen reader hears in every window, menu, page and dialog, walked through QAccessible
// as a screen reader walks it. In German no name, description meant for people, tool tip or
// menu text is the English one (but for the few words German writes alike); in either language
// every name is what a person sees there (or the field's caption), in a fan and a pump analysis
// alike, and no two fields or groups of a window share a name.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "analysis/unit_settings.h"
#include "app/events.h"
#include "app/qt/About.h"
#include "app/qt/AppSelect.h"
#include "app/qt/EngUnits.h"
#include "app/qt/Fan.h"
#include "app/qt/HelpWindow.h"
#include "app/qt/MeasuredDataDialog.h"
#include "app/qt/PortfolioDialog.h"
#include "app/portfolio_summary.h"
#include "app/qt/qt_user_interface.h"
#include "options/EngUnits.h"
#include "options/memory_settings_store.h"
#include "options/qt/CLOGO.h"
#include "options/qt/MULT.h"
#include "options/qt/qt_settings_store.h"
#include "options/setup_settings.h"
#include "qt/qt_test_application.h"
#include "report/qt/ExportIt.h"
#include "report/qt/mailit.h"
#include "options/program_options.h"
#include "ui/help_file.h"
#include "ui/messages.h"
#include "ui/scripted_user_interface.h"

namespace wattora {
namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Spoken(QString caption) {
  caption.replace(QLatin1String("&&"), QLatin1String("\x01"));
  caption.remove(QLatin1Char('&'));
  caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  caption = caption.trimmed();
  if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
  return caption.trimmed();
}

QString NameOf(QObject* object) {
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
  return node != nullptr ? node->text(QAccessible::Name) : QString();
}

// Texts a person hears, by where they are heard: "<scene>/<path>:<kind>".
using Heard = std::map<std::string, QString>;

void Listen(QAccessibleInterface* node, const std::string& path, Heard& heard, int depth = 0) {
  if (node == nullptr || depth > 40) return;
  QObject* object = node->object();
  heard[path + ":name"] = node->text(QAccessible::Name);
  // The description of our widgets is their component name, that of a message box its message
  // key: both for robots. Any other is for people.
  static const QRegularExpression messageKey(QStringLiteral("^IDS_[0-9]+$"));
  const QString description = node->text(QAccessible::Description);
  const bool forRobots = object != nullptr && (description == object->objectName() ||
                                               (qobject_cast<QMessageBox*>(object) && messageKey.match(description).hasMatch()));
  if (!forRobots) heard[path + ":description"] = description;
  if (auto* widget = qobject_cast<QWidget*>(object)) heard[path + ":tooltip"] = widget->toolTip();
  if (auto* action = qobject_cast<QAction*>(object)) {
    heard[path + ":menu text"] = action->text();
    heard[path + ":tooltip"] = action->toolTip();
  }
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    if (child == nullptr) continue;
    QObject* childObject = child->object();
    const std::string step = childObject != nullptr && !childObject->objectName().isEmpty() &&
                                     childObject != object
                                 ? childObject->objectName().toStdString()
                                 : std::to_string(child->role()) + "#" + std::to_string(i);
    Listen(child, path + "/" + step, heard, depth + 1);
  }
}

// A window with its popup menus, which are windows of their own.
void ListenToWindow(QWidget& window, const std::string& scene, Heard& heard) {
  Listen(QAccessible::queryAccessibleInterface(&window), scene, heard);
  for (QMenu* menu : window.findChildren<QMenu*>()) {
    Listen(QAccessible::queryAccessibleInterface(menu), scene + "/menu " + menu->objectName().toStdString(), heard);
  }
}

// What a person sees as a field's caption: its label, or the caption heading its row of a table.
QString RowCaption(QWidget& field) {
  for (QLabel* label : field.window()->findChildren<QLabel*>()) {
    if (label->buddy() == &field) return Spoken(label->text());
  }
  for (QGridLayout* grid : field.parentWidget()->findChildren<QGridLayout*>()) {
    const int index = grid->indexOf(&field);
    if (index < 0) continue;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    QLayoutItem* first = grid->itemAtPosition(row, 0);
    if (auto* label = first != nullptr ? qobject_cast<QLabel*>(first->widget()) : nullptr) return Spoken(label->text());
  }
  return {};
}

// Whether the widget shows once its tab is chosen: no panel around it is hidden (the pages of a
// tab widget are hidden by the tab widget, not by the program). Panels that share one place show
// one at a time, so their fields may read alike.
bool ShownWithItsTab(const QWidget& widget) {
  for (const QWidget* w = &widget; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
    if (!w->isHidden()) continue;
    auto* stack = qobject_cast<const QStackedWidget*>(w->parentWidget());
    if (stack == nullptr || qobject_cast<const QTabWidget*>(stack->parentWidget()) == nullptr) return false;
  }
  return true;
}

// Where a name is not what a person sees there, and names that fields or groups shown together
// share. `own`: buttons named by their row rather than by their caption.
void NamesAsSeen(QWidget& window, const std::string& scene, std::vector<std::string>& problems,
                 const std::map<QString, QString>& own = {}) {
  std::map<QString, std::vector<std::string>> fieldsAndGroups;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const QString component = widget->objectName();
    if (component.isEmpty() || component.startsWith(QLatin1String("qt_"))) continue;
    const QString name = NameOf(widget);
    const std::string where = scene + " " + component.toStdString() + " \"" + name.toStdString() + "\"";
    auto expect = [&](bool holds, const QString& seen) {
      if (!holds) problems.push_back(where + " for \"" + seen.toStdString() + "\"");
    };
    if (const auto it = own.find(component); it != own.end()) {
      expect(name == it->second, it->second);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      expect(button->text().isEmpty() ? !name.isEmpty() : name == Spoken(button->text()), button->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      expect(name.startsWith(Spoken(group->title())), group->title());
      if (ShownWithItsTab(*widget)) fieldsAndGroups[name].push_back(where);
    } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
      expect(name == Spoken(menu->title()), menu->title());
    } else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)) {
      if (widget->parentWidget()->inherits("QComboBox")) continue;
      const QString caption = RowCaption(*widget);
      expect(!name.isEmpty() && name.contains(caption, Qt::CaseInsensitive), caption);
      if (ShownWithItsTab(*widget)) fieldsAndGroups[name].push_back(where);
    } else if (auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget())) {
      if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
        const QString tab = tabs->tabText(tabs->indexOf(widget));
        expect(name == Spoken(tab), tab);
      }
    }
  }
  for (const auto& [name, places] : fieldsAndGroups) {
    if (places.size() < 2) continue;
    std::string all = scene + ": " + std::to_string(places.size()) + " fields or groups read the same name:";
    for (const std::string& place : places) all += "\n    " + place;
    problems.push_back(all);
  }
}

const std::map<QString, QString>& ReportButtonNames(int language) {
  static const std::map<QString, QString> english = {{"ReportViewGo", "View report"},
                                                     {"ReportPrintGo", "Print report"},
                                                     {"ReportExportGo", "Export report"},
                                                     {"ReportEmailGo", "E-mail report"}};
  static const std::map<QString, QString> german = {{"ReportViewGo", "Bericht anzeigen"},
                                                    {"ReportPrintGo", "Bericht drucken"},
                                                    {"ReportExportGo", "Bericht exportieren"},
                                                    {"ReportEmailGo", "Bericht per E-Mail senden"}};
  return language == 1 ? german : english;
}

// The program's windows as a person meets them in the language, each heard and each checked
// for names as seen.
class Walk {
 public:
  explicit Walk(int language) : language_(language) {
    StyledTestApplication();
    QtSettingsStore setup(kSetupSettingsKey);
    setup.Write("PROGRAM", "LANGUAGE", std::to_string(language));
    setup.Write("PROGRAM", "L8", "1");  // the introduction screen too
    setup.Write("PROGRAM", "L9", "0");
    QtSettingsStore mainWindow(kMainWindowSettingsKey);
    mainWindow.Write("PRG", "MC", "0");
  }
  ~Walk() {
    QtSettingsStore(kSetupSettingsKey).Write("PROGRAM", "LANGUAGE", "0");
    ApplyProgramLanguage(0);
  }

  Heard Everything() {
    Heard heard;
    Analysis("fan", "NEWFAN", heard);
    Analysis("pump", "NEWPUMP", heard);
    Dialogs(heard);
    return heard;
  }
  // Names that are not what a person sees, found on the way.
  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  void Analysis(const std::string& kind, const char* command, Heard& heard) {
    ScriptedUserInterface port;
    Fan window(port);
    window.show();
    window.Start({});
    ListenToWindow(window, kind + " main menu", heard);
    window.Dispatch(ClickEvent(command));
    ListenToWindow(window, kind + " introduction", heard);
    window.Dispatch(ClickEvent("CONTINUESTEP1"));
    for (int tab = 0; tab < 6; ++tab) window.Dispatch(TabEvent("CalcPanel", tab));
    ListenToWindow(window, kind + " steps", heard);
    NamesAsSeen(window, kind, problems_, ReportButtonNames(language_));
    window.CloseWithoutQuestions();
  }

  void Dialog(QWidget& dialog, const std::string& scene, Heard& heard) {
    dialog.show();
    ListenToWindow(dialog, scene, heard);
    NamesAsSeen(dialog, scene, problems_);
    dialog.close();
  }

  void Dialogs(Heard& heard) {
    About about;
    Dialog(about, "about", heard);
    AppSelect select;
    Dialog(select, "application selection", heard);
    UnitSettings units;
    ProgramOptions options;
    EngUnits overview;
    overview.SetContent(SetupOverviewFor(units, options));
    Dialog(overview, "setup overview", heard);
    MemorySettingsStore store;
    ScriptedUserInterface ui;
    TMULTIP setup(SetupDialogContext{options, units, store, ui, [](std::string_view) {}});
    Dialog(setup, "program setup", heard);
    TCLG logo(ui, QString());
    Dialog(logo, "company logo", heard);
    ExportIt exporting([](const ExportChoice&) {}, [] {});
    Dialog(exporting, "export", heard);
    MailDraft draft;
    MailIt mail(draft, [](MailDraft&) {});
    Dialog(mail, "e-mail", heard);
    MeasuredDataDialogRequest measured;
    measured.preview = [](const MeasuredDataChoices&) {
      MeasuredDataPreview preview;
      preview.columns = {std::string(Message(TextTable::MeasuredData, "IDS_1"))};
      preview.flowCaption = std::string(Message(TextTable::MeasuredData, "IDS_3")) + "m3/h";
      preview.figures = {std::string(Message(TextTable::MeasuredData, "IDS_13"))};
      return preview;
    };
    MeasuredDataDialog importing(measured, {}, {});
    Dialog(importing, "measured data", heard);
    PortfolioDialog portfolio(PortfolioDialogRequestFor(), {});
    Dialog(portfolio, "portfolio summary", heard);
    HelpWindow help;
    help.OpenTopic(QDir(QCoreApplication::applicationDirPath()).filePath(Q(HelpFileFor(ActiveLanguage()))),
                   QStringLiteral("Step_2"));
    Dialog(help, "help", heard);
    // A question, heard while it waits for its answer.
    QWidget owner;
    QtUserInterface questions(&owner);
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return ADD_FAILURE() << "no question";
      ListenToWindow(*box, "question", heard);
      box->buttons().front()->click();
    });
    ShowMessage(questions, TextTable::MainWindow, MessageType::Confirmation, "IDS_21",
                {Button::Yes, Button::No, Button::Cancel});
  }

  int language_;
  std::vector<std::string> problems_;
};

// Words German writes as English does: the product's name and version, units, currencies and
// their signs, "OK", "Fax", the recent analyses' items, which keep their English captions, and the
// language list, which names each language in its own words.
std::vector<QString> SameInBothLanguages() {
  std::vector<QString> words = {QStringLiteral("KRA® Wattora"), QStringLiteral("KRA Wattora"), QStringLiteral("V1.21"),
                                QStringLiteral("OK"), QStringLiteral("Fax"), QStringLiteral("kWh"), QStringLiteral("Euro"),
                                QStringLiteral("Analysis 1"), QStringLiteral("Analysis 2"),
                                QStringLiteral("Analysis 3"), QStringLiteral("Analysis 4"),
                                QStringLiteral("English"), QStringLiteral("Deutsch")};
  const std::pair<UnitKind, int> kinds[] = {{UnitKind::FanPressure, kFanPressureUnitCount},
                                            {UnitKind::FanFlow, kFanFlowUnitCount},
                                            {UnitKind::PumpHead, kPumpPressureUnitCount},
                                            {UnitKind::PumpFlow, kPumpFlowUnitCount},
                                            {UnitKind::Power, 2}};
  for (const auto& [kind, count] : kinds) {
    for (int index = 0; index < count; ++index) {
      if (kind == UnitKind::Power && index == 0) continue;  // horsepower is "PS" in German
      words.push_back(Q(UnitCaptionAt(kind, index)));
      words.push_back(Q(UnitTableText(kind, index)));
    }
  }
  // The longest first, so that "m3/min" goes before "m3".
  std::sort(words.begin(), words.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  return words;
}

// Whether a text has words a person would want in the language: letters outside the words that
// are the same in both.
bool HasWords(QString text) {
  static const std::vector<QString> same = SameInBothLanguages();
  for (const QString& word : same) text.remove(word);
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += "\n  " + line;
  return all;
}

TEST(SpokenLanguage, EveryNameIsWhatAPersonSeesInEitherLanguage) {
  for (int language : {0, 1}) {
    Walk walk(language);
    const Heard heard = walk.Everything();
    EXPECT_GT(heard.size(), 2000u);
    EXPECT_TRUE(walk.Problems().empty()) << "language " << language << ": " << walk.Problems().size()
                                         << " names are not what a person sees:" << Lines(walk.Problems());
  }
}

TEST(SpokenLanguage, InGermanNothingAPersonHearsIsTheEnglishText) {
  const Heard english = Walk(0).Everything();
  const Heard german = Walk(1).Everything();
  ASSERT_GT(english.size(), 2000u);
  std::vector<std::string> same;
  int compared = 0;
  for (const auto& [where, text] : german) {
    const auto it = english.find(where);
    if (it == english.end() || !HasWords(text)) continue;
    ++compared;
    if (it->second == text) same.push_back(where + " \"" + text.toStdString() + "\"");
  }
  EXPECT_GT(compared, 1000);
  EXPECT_TRUE(same.empty()) << same.size() << " texts are English in German:" << Lines(same);
}

}  // namespace
}  // namespace wattora
