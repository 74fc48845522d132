// The help: the compiled help files next to the program hold every topic the program asks
// for in both languages, their quoted messages are the program's own, and the help window
// opens topics, finds pages through its contents, index and search, and says so in the
// program's language when a file or topic is missing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTreeView>
#include <set>

#include "app/qt/Fan.h"
#include "app/qt/HelpWindow.h"
#include "ui/qt/apply_language.h"
#include "options/qt/qt_settings_store.h"
#include "options/setup_settings.h"
#include "qt/qt_test_application.h"
#include "ui/help_file.h"
#include "ui/messages.h"
#include "ui/translation_table.h"

namespace wattora {
namespace {

// Every topic a help command of the program opens.
const char* const kTopics[] = {"HLP_CONTENTS", "STEP_1", "Step_2", "Step_3", "Step_4",
                               "Step_5", "Step_6", "Step_7", "Program_Setup", "Measured_Data",
                               "Compare_Systems", "Portfolio_Summary"};

// The help file's name depends on the language, and the file is looked for next to the test
// executable. The string_view is converted with its explicit length because it need not end in a
// null.
QString HelpFilePath(int languageIndex) {
  const std::string_view name = HelpFileFor(languageIndex);
  return QDir(QCoreApplication::applicationDirPath())
      .filePath(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The message texts of every table in one column.
std::set<QString> MessageTexts(int column) {
  // Only rows in the Strings section count as messages. An empty cell in the asked-for column
  // falls back to the English cell, so an untranslated message is still matched by its English
  // text.
  std::set<QString> texts;
  for (TextTable table : kAllTextTables) {
    for (const TranslationRow& row : TableRows(table)) {
      if (row.section != TextSection::Strings) continue;
      const std::string& cell = row.cells[column].empty() ? row.cells[kEnglishColumn] : row.cells[column];
      // Trimmed so that spaces around a table entry do not stop it matching a quote, which is
      // simplified in the same way.
      texts.insert(QString::fromStdString(cell).trimmed());
    }
  }
  return texts;
}

class LanguageReset : public ::testing::Test {
 protected:
  // Every test in this file starts the styled application first. The destructor puts language 0,
  // its help file and the toolkit's translations back, so a German case does not carry into the
  // next test.
  LanguageReset() { StyledTestApplication(); }
  ~LanguageReset() override {
    SetActiveLanguage(0);
    SelectHelpFile();
    ApplyToolkitLanguage(0);
  }
};

using HelpFiles = LanguageReset;

TEST_F(HelpFiles, HoldEveryTopicInBothLanguagesAndQuoteTheProgramsOwnMessages) {
  // Topic titles per language, kept for the check after the loop that the two files differ topic
  // by topic.
  QString titles[2][std::size(kTopics)];
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    const QString file = HelpFilePath(language);
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    QTemporaryDir folder;
    // A collection file in a temporary folder, so registering the help file never touches a
    // collection used elsewhere. It has to be writable for registerDocumentation to store the
    // registration.
    QHelpEngineCore engine(folder.filePath(QStringLiteral("check.qhc")));
    engine.setReadOnly(false);
    ASSERT_TRUE(engine.setupData());
    ASSERT_TRUE(engine.registerDocumentation(file)) << engine.error().toStdString();
    const std::set<QString> messages = MessageTexts(language == 1 ? kGermanColumn : kEnglishColumn);
    int quoted = 0;
    for (std::size_t i = 0; i < std::size(kTopics); ++i) {
      SCOPED_TRACE(kTopics[i]);
      const QList<QHelpLink> links = engine.documentsForIdentifier(QLatin1String(kTopics[i]));
      // Exactly one page per identifier. A missing topic or a doubled one both fail here.
      ASSERT_EQ(links.size(), 1);
      const QString html = QString::fromUtf8(engine.fileData(links.front().url));
      titles[language][i] = links.front().title;
      // Real help: several paragraphs, not a placeholder.
      EXPECT_GT(QTextDocumentFragment::fromHtml(html).toPlainText().size(), 600);
      // Compiled once for all topics and both languages. The lazy ".*?" ends each match at its own
      // closing tag, and DotMatchesEverything lets a quote run over line breaks.
      static const QRegularExpression messagePattern(QStringLiteral("<q class=\"message\">(.*?)</q>"),
                                                     QRegularExpression::DotMatchesEverythingOption);
      for (auto it = messagePattern.globalMatch(html); it.hasNext();) {
        // The captured HTML is turned into plain text and simplified, so entities, inline tags and
        // line breaks inside a quote still compare equal to the table text.
        const QString text = QTextDocumentFragment::fromHtml(it.next().captured(1)).toPlainText().simplified();
        EXPECT_TRUE(messages.count(text)) << "not a message of the program: " << text.toStdString();
        ++quoted;
      }
    }
    // Counts quotes over all twelve topics of one language, so each file has to quote the
    // program's messages more than 20 times.
    EXPECT_GT(quoted, 20);
  }
  for (std::size_t i = 0; i < std::size(kTopics); ++i) {
    EXPECT_NE(titles[0][i], titles[1][i]) << kTopics[i];  // the German file is German
  }
}

using HelpWindowTest = LanguageReset;

TEST_F(HelpWindowTest, SaysSoInTheProgramsLanguageWhenAFileOrTopicIsMissing) {
  QTemporaryDir folder;
  // Named like a help file but with junk content, so opening it fails as a broken file. The file
  // named by "missing" is never created.
  const QString broken = folder.filePath(QStringLiteral("KRAWT32.HLP"));
  {
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a help file");
  }
  struct Case {
    int language;
    QString file;
    const char* topic;
    const char* key;
    QString detail;
  };
  const QString missing = folder.filePath(QStringLiteral("KRAWT32G.HLP"));
  const Case cases[] = {
      {0, missing, "Step_6", "IDS_1", QDir::toNativeSeparators(missing)},
      {1, missing, "Step_6", "IDS_1", QDir::toNativeSeparators(missing)},
      {0, broken, "Step_6", "IDS_2", QDir::toNativeSeparators(broken)},
      {0, HelpFilePath(0), "Step_9", "IDS_3", QStringLiteral("\"Step_9\"")},
      {1, HelpFilePath(1), "step_6", "IDS_3", QStringLiteral("\u201Estep_6\u201C")},  // names are exact
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.topic + " in language " + std::to_string(c.language));
    SetActiveLanguage(c.language);
    HelpWindow window;
    window.OpenTopic(c.file, QLatin1String(c.topic));
    const QString shown = window.findChild<QTextBrowser*>(QStringLiteral("HelpPage"))->toPlainText();
    EXPECT_TRUE(shown.contains(Q(Message(TextTable::HelpWindow, c.key)))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(c.detail)) << shown.toStdString();
    // A failed open leaves no current page. The title stays the translated caption rather than a
    // topic's title.
    EXPECT_TRUE(window.CurrentPage().isEmpty());
    EXPECT_EQ(window.windowTitle(), Q(*Translate(TextTable::HelpWindow, TextSection::Captions, "HelpWindow")));
  }
  // A good topic after a missing one shows its page.
  HelpWindow window;
  // The failed open leaves nothing behind that stops the next good topic from loading.
  window.OpenTopic(missing, QStringLiteral("Step_6"));
  window.OpenTopic(HelpFilePath(0), QStringLiteral("Step_6"));
  EXPECT_TRUE(window.CurrentPage().path().endsWith(QStringLiteral("/en/step6.html")));
}

TEST_F(HelpWindowTest, ContentsIndexAndSearchLeadToTheirPages) {
  HelpWindow window;
  window.show();
  window.OpenTopic(HelpFilePath(0), QStringLiteral("HLP_CONTENTS"));
  EXPECT_TRUE(window.CurrentPage().path().endsWith(QStringLiteral("/en/contents.html")));

  auto* contents = window.findChild<QTreeView*>(QStringLiteral("HelpContents"));
  // The contents model fills in later, so the test waits for its one top row and then for the ten
  // rows under it. Row 7 of those is the page the click has to open.
  ASSERT_TRUE(QTest::qWaitFor([&] { return contents->model()->rowCount() == 1; }, 5000));
  const QModelIndex steps = contents->model()->index(0, 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return contents->model()->rowCount(steps) == 10; }, 5000));
  const QModelIndex setup = contents->model()->index(7, 0, steps);
  // Scrolled first so that visualRect gives a point inside the viewport to click on.
  contents->scrollTo(setup);
  QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualRect(setup).center());
  EXPECT_TRUE(window.CurrentPage().path().endsWith(QStringLiteral("/en/program_setup.html")));

  auto* filter = window.findChild<QLineEdit*>(QStringLiteral("HelpIndexFilter"));
  auto* index = window.findChild<QListView*>(QStringLiteral("HelpIndex"));
  // The index is filled later too. Typing into the filter and pressing Return opens the page of
  // the best entry for "Design head".
  ASSERT_TRUE(QTest::qWaitFor([&] { return index->model()->rowCount() > 40; }, 5000));
  QTest::keyClicks(filter, QStringLiteral("Design head"));
  QTest::keyClick(filter, Qt::Key_Return);
  EXPECT_TRUE(window.CurrentPage().path().endsWith(QStringLiteral("/en/step2.html")));

  window.Search(QStringLiteral("payback"));
  auto* hits = window.findChild<QListWidget*>(QStringLiteral("HelpSearchResults"));
  // Search results arrive later. The test waits until the first row carries a URL in UserRole,
  // then looks for step 6 among all hits.
  ASSERT_TRUE(QTest::qWaitFor([&] { return hits->count() > 0 && hits->item(0)->data(Qt::UserRole).isValid(); }, 10000));
  bool step6 = false;
  for (int i = 0; i < hits->count(); ++i) {
    step6 = step6 || hits->item(i)->data(Qt::UserRole).toUrl().path().endsWith(QStringLiteral("/en/step6.html"));
  }
  EXPECT_TRUE(step6);
  window.Search(QStringLiteral("xylophone"));
  // A search with no hits leaves a single row without a URL, whose text is the IDS_4 message.
  ASSERT_TRUE(QTest::qWaitFor([&] { return hits->count() == 1 && !hits->item(0)->data(Qt::UserRole).isValid() &&
                                           hits->item(0)->text() == Q(Message(TextTable::HelpWindow, "IDS_4")); }, 10000));
}

TEST_F(HelpWindowTest, EscapeClosesIt) {
  HelpWindow window;
  window.show();
  window.OpenTopic(HelpFilePath(0), QStringLiteral("Step_2"));
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // The offscreen platform may leave no focus widget, so the key goes to the window then.
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

// German through the real main window: the step-6 help button opens "Step_6" of the German
// file, a question shows "&Ja" and "&Nein", and the menus name the keys in German.
TEST_F(HelpWindowTest, GermanStepSixHelpButtonOpensItsTopicInTheGermanFile) {
  // Settings are written before the window is built, because Start reads them: German, neither L8
  // nor L9 set, and MC set to 0.
  QtSettingsStore setup(kSetupSettingsKey);
  setup.Write("PROGRAM", "L8", "0");
  setup.Write("PROGRAM", "L9", "0");
  setup.Write("PROGRAM", "LANGUAGE", "1");
  QtSettingsStore mainWindowStore(kMainWindowSettingsKey);
  mainWindowStore.Write("PRG", "MC", "0");
  Fan window;
  window.show();
  window.Start({});
  // The stored language goes back to English straight after Start. The window keeps the German it
  // started with, and the tests that follow read English.
  setup.Write("PROGRAM", "LANGUAGE", "0");
  // Qt's own key names follow too.
  EXPECT_EQ(window.findChild<QAction*>(QStringLiteral("NewAnalysisItem"))->shortcut().toString(QKeySequence::NativeText),
            QStringLiteral("Strg+N"));
  // Finds a visible button by object name or by its "command" property. It returns whether one was
  // clicked, so each ASSERT_TRUE fails when the button is not there.
  auto click = [&window](const char* command) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      if (button->isVisible() && (button->objectName() == QLatin1String(command) ||
                                  button->property("command").toString() == QLatin1String(command))) {
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
      }
    }
    return false;
  };
  ASSERT_TRUE(click("NEWFAN"));
  // Focus and select-all make the typed text replace the field's content. Tab then moves the focus
  // on, so the field's leave handling runs.
  auto type = [&window](const char* field, const char* text) {
    auto* edit = window.findChild<QLineEdit*>(QLatin1String(field));
    ASSERT_NE(edit, nullptr) << field;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QLatin1String(text));
    QTest::keyClick(edit, Qt::Key_Tab);
  };
  type("QNUM1", "Halle 7");
  ASSERT_TRUE(click("CONTINUE"));
  for (const auto& [field, text] : {std::pair{"A104", "0.1"}, {"A105", "50"}, {"A122", "50"},
                                    {"A125", "50"}, {"A109", "15000"}, {"A120", "4.5"}}) {
    type(field, text);
  }
  // Three more Continue clicks. After them the step-six help button has to be visible for the
  // click below to succeed.
  for (int step = 2; step <= 4; ++step) ASSERT_TRUE(click("CONTINUE"));
  ASSERT_TRUE(click("HelpStep6"));
  // The help window is looked up among the main window's children, so it has to be created with
  // the main window as its parent.
  HelpWindow* help = window.findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(QFileInfo(help->CurrentFile()).fileName(), QStringLiteral("KRAWT32G.HLP"));
  EXPECT_EQ(help->CurrentTopic(), QStringLiteral("Step_6"));
  EXPECT_TRUE(help->CurrentPage().path().endsWith(QStringLiteral("/de/step6.html")));
  EXPECT_TRUE(help->findChild<QTextBrowser*>(QStringLiteral("HelpPage"))->toPlainText().contains(
      QStringLiteral("Schritt 6")));
  EXPECT_EQ(help->windowTitle(), QStringLiteral("KRA® Wattora Hilfe"));

  // Closing asks questions, answered "No" where offered; the first one's buttons are kept.
  QStringList buttons;
  QTimer answers;
  answers.setInterval(20);
  // Polls every 20 ms while close() runs its questions modally. The property mark keeps a box from
  // being answered twice, since a new box can take the old one's address. Only the first box's
  // button texts are kept.
  QObject::connect(&answers, &QTimer::timeout, [&buttons] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || box->property("answered").toBool()) return;
    box->setProperty("answered", true);
    if (buttons.isEmpty()) {
      for (QAbstractButton* button : box->buttons()) buttons << button->text();
    }
    auto* no = box->findChild<QAbstractButton*>(QStringLiteral("No"));
    (no != nullptr ? no : box->buttons().front())->click();
  });
  answers.start();
  window.close();
  answers.stop();
  // The buttons carry the German texts with their mnemonics.
  EXPECT_TRUE(buttons.contains(QStringLiteral("&Ja"))) << buttons.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(buttons.contains(QStringLiteral("&Nein")));
}

}  // namespace
}  // namespace wattora
