/*
 * Shows pages of one compiled help file through a QHelpEngine whose collection lives in a
 * temporary folder. OpenTopic opens the file on demand, and OpenFile registers it, fills the
 * contents and index views and starts indexing it for search. A search asked for before indexing
 * ends waits in pendingSearch_ and runs when indexingFinished fires; the hits come back through
 * ShowSearchHits. A notice replaces the page and sets noticeShown_, which keeps CurrentPage empty
 * until a real page is shown again.
 */
#include "app/qt/HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpFilterEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchResult>
#include <QLabel>
#include <QListWidgetItem>
#include <QShortcut>

#include "ui/qt/apply_language.h"
#include "ui/messages.h"
#include "ui_HelpWindow.h"

namespace wattora {
namespace {

// Looks the key up in the help window's text table and converts the UTF-8 view with its explicit
// length, so the text need not end in a null.
QString HelpText(const char* key) {
  const std::string_view text = Message(TextTable::HelpWindow, key);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), form_(std::make_unique<Ui::HelpWindow>()) {
  form_->setupUi(this);
  // Starting widths of the splitter: 300 pixels for the navigation pane and 560 for the page.
  form_->HelpSplitter->setSizes({300, 560});
  // Back and Forward start disabled; the browser's backwardAvailable and forwardAvailable signals
  // enable them once there is history.
  form_->HelpBackButton->setEnabled(false);
  form_->HelpForwardButton->setEnabled(false);

  connect(form_->HelpCloseButton, &QPushButton::clicked, this, &QWidget::close);
  // Escape closes the window, as it closes every dialog of the program.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // With window context, Escape works wherever the focus is inside this window, not only on one
  // child.
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  connect(form_->HelpContentsButton, &QPushButton::clicked, this, &HelpWindow::ShowContentsPage);
  connect(form_->HelpBackButton, &QPushButton::clicked, form_->HelpPage, &QTextBrowser::backward);
  connect(form_->HelpForwardButton, &QPushButton::clicked, form_->HelpPage, &QTextBrowser::forward);
  connect(form_->HelpPage, &QTextBrowser::backwardAvailable, form_->HelpBackButton, &QWidget::setEnabled);
  connect(form_->HelpPage, &QTextBrowser::forwardAvailable, form_->HelpForwardButton, &QWidget::setEnabled);
  // Both activation and a single click open an item, so keyboard and mouse users reach the same
  // page.
  connect(form_->HelpContents, &QTreeView::activated, this, &HelpWindow::OpenContentsItem);
  connect(form_->HelpContents, &QTreeView::clicked, this, &HelpWindow::OpenContentsItem);
  connect(form_->HelpIndex, &QListView::activated, this, &HelpWindow::OpenIndexItem);
  connect(form_->HelpIndex, &QListView::clicked, this, &HelpWindow::OpenIndexItem);
  // Typing narrows the index and selects its first match, but opens nothing until Return or a
  // click.
  connect(form_->HelpIndexFilter, &QLineEdit::textEdited, this, [this](const QString& text) {
    // Before a file is open there is no engine and no index model to filter.
    if (!engine_) return;
    const QModelIndex first = engine_->indexModel()->filter(text);
    if (first.isValid()) form_->HelpIndex->setCurrentIndex(first);
  });
  connect(form_->HelpIndexFilter, &QLineEdit::returnPressed, this,
          [this] { OpenIndexItem(form_->HelpIndex->currentIndex()); });
  connect(form_->HelpSearchButton, &QPushButton::clicked, this,
          [this] { Search(form_->HelpSearchText->text()); });
  connect(form_->HelpSearchText, &QLineEdit::returnPressed, this,
          [this] { Search(form_->HelpSearchText->text()); });
  // Each hit row carries its page URL under Qt::UserRole, as set by ShowSearchHits.
  connect(form_->HelpSearchResults, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ShowPage(item->data(Qt::UserRole).toUrl()); });
  connect(form_->HelpSearchResults, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ShowPage(item->data(Qt::UserRole).toUrl()); });
}

// CloseFile cancels indexing and searching and drops the engine while the form still exists.
HelpWindow::~HelpWindow() { CloseFile(); }

QUrl HelpWindow::CurrentPage() const {
  // Only qthelp pages of the engine count; any other source gives an empty URL.
  if (!engine_ || noticeShown_) return {};
  const QUrl source = form_->HelpPage->source();
  return source.scheme() == QLatin1String("qthelp") ? source : QUrl();
}

void HelpWindow::OpenTopic(const QString& helpFile, const QString& topic) {
  // Applied on every call, so the captions follow a language switch made after the window was
  // built.
  ApplyLanguage(this, TextTable::HelpWindow);  // the captions and the names read aloud

  // Stored before the file is opened, so CurrentTopic reports the last topic asked for even when
  // opening fails.
  topic_ = topic;
  // After a failed open engine_ is null, so the same file is tried again on the next call.
  if (helpFile != file_ || !engine_) {
    if (!OpenFile(helpFile)) return;
  }
  // A topic such as "Step_6" is looked up as an identifier; when several documents match, the
  // first is shown.
  const QList<QHelpLink> links = engine_->documentsForIdentifier(topic);
  if (links.isEmpty()) {
    ShowNotice("IDS_3", HelpText("IDS_6").arg(topic));  // the quotation marks of the language
    return;
  }
  ShowPage(links.first().url);
}

bool HelpWindow::OpenFile(const QString& helpFile) {
  // CloseFile clears file_, so the new name is stored only after it.
  CloseFile();
  file_ = helpFile;
  // A missing file leaves no engine but keeps file_, so CurrentFile still names it.
  if (!QFileInfo(helpFile).isFile()) {
    ShowNotice("IDS_1", QDir::toNativeSeparators(helpFile));
    return false;
  }
  // The engine keeps its catalogue and search index in a private folder of its own.
  collectionFolder_ = std::make_unique<QTemporaryDir>();
  if (!collectionFolder_->isValid()) {
    ShowNotice("IDS_2", QDir::toNativeSeparators(helpFile));
    return false;
  }
  // The collection file sits in the temporary folder and goes with it when CloseFile resets the
  // folder after the engine.
  engine_ = std::make_unique<QHelpEngine>(collectionFolder_->filePath(QStringLiteral("help.qhc")));
  // Not read-only, so setupData can create the collection and registerDocumentation can write the
  // file into it.
  engine_->setReadOnly(false);
  // Fails when setup or registration fails, or when registration leaves no documentation in the
  // collection.
  if (!engine_->setupData() || !engine_->registerDocumentation(helpFile) ||
      engine_->registeredDocumentations().isEmpty()) {
    ShowNotice("IDS_2", QDir::toNativeSeparators(helpFile));
    CloseFile();
    // CloseFile cleared file_, so the name is set back for CurrentFile.
    file_ = helpFile;
    return false;
  }
  // The page view is given the engine before any page is shown in it.
  form_->HelpPage->SetEngine(engine_.get());
  // Contents and index are built for the engine's active filter.
  const QString filter = engine_->filterEngine()->activeFilter();
  engine_->contentModel()->createContents(filter);
  engine_->indexModel()->createIndex(filter);
  form_->HelpContents->setModel(engine_->contentModel());
  form_->HelpIndex->setModel(engine_->indexModel());
  // The views are set before the contents exist, so the tree is expanded when contentsCreated
  // fires.
  connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, form_->HelpContents,
          &QTreeView::expandAll);

  QHelpSearchEngine* search = engine_->searchEngine();
  // When indexing ends, a search queued meanwhile is run.
  connect(search, &QHelpSearchEngine::indexingFinished, this, [this] {
    indexed_ = true;
    RunPendingSearch();
  });
  connect(search, &QHelpSearchEngine::searchingFinished, this, &HelpWindow::ShowSearchHits);
  // Until indexingFinished, Search only queues its words.
  indexed_ = false;
  search->reindexDocumentation();
  return true;
}

void HelpWindow::CloseFile() {
  // The views drop the engine's models before the engine that owns them is destroyed.
  form_->HelpContents->setModel(nullptr);
  form_->HelpIndex->setModel(nullptr);
  form_->HelpSearchResults->clear();
  form_->HelpPage->SetEngine(nullptr);
  if (engine_) {
    // Background work is cancelled and signals disconnected, so no late indexing or search signal
    // reaches this window after the engine is gone.
    engine_->searchEngine()->cancelIndexing();
    engine_->searchEngine()->cancelSearching();
    engine_->disconnect(this);
    engine_->searchEngine()->disconnect(this);
  }
  engine_.reset();
  collectionFolder_.reset();
  file_.clear();
  indexed_ = false;
}

void HelpWindow::ShowNotice(const char* key, const QString& detail) {
  noticeShown_ = true;
  // Clearing history keeps Back from returning to a page of an earlier file.
  form_->HelpPage->clearHistory();
  // Both the message and the detail are escaped, so a path with < or & shows as typed.
  form_->HelpPage->setHtml(QStringLiteral("<p><b>%1</b></p><p>%2</p>")
                               .arg(HelpText(key).toHtmlEscaped(), detail.toHtmlEscaped()));
}

void HelpWindow::ShowPage(const QUrl& page) {
  // Without an engine, or with an empty URL, the current page stays.
  if (!engine_ || !page.isValid()) return;
  noticeShown_ = false;
  form_->HelpPage->setSource(page, QTextDocument::HtmlResource);
}

void HelpWindow::ShowContentsPage() {
  if (!engine_) return;
  // Opens the file's "HLP_CONTENTS" identifier; a file without it leaves the page as it is.
  const QList<QHelpLink> links = engine_->documentsForIdentifier(QStringLiteral("HLP_CONTENTS"));
  if (!links.isEmpty()) ShowPage(links.first().url);
}

void HelpWindow::OpenContentsItem(const QModelIndex& index) {
  if (!engine_ || !index.isValid()) return;
  if (QHelpContentItem* item = engine_->contentModel()->contentItemAt(index)) ShowPage(item->url());
}

void HelpWindow::OpenIndexItem(const QModelIndex& index) {
  if (!engine_ || !index.isValid()) return;
  // The entry's display text is its keyword; the first document linked to it is shown.
  const QList<QHelpLink> links = engine_->documentsForKeyword(index.data().toString());
  if (!links.isEmpty()) ShowPage(links.first().url);
}

void HelpWindow::Search(const QString& words) {
  // The search tab is shown and the words written into the field even when Search is called from
  // outside.
  form_->HelpNavigation->setCurrentWidget(form_->HelpSearchTab);
  form_->HelpSearchText->setText(words);
  form_->HelpSearchResults->clear();
  // Blank or whitespace-only words clear the list and search nothing.
  if (!engine_ || words.trimmed().isEmpty()) return;
  // Only the latest words are kept; a second search before indexing ends replaces the first.
  pendingSearch_ = words;
  // A waiting message fills the list until ShowSearchHits clears it.
  form_->HelpSearchResults->addItem(HelpText("IDS_5"));
  if (indexed_) RunPendingSearch();
}

void HelpWindow::RunPendingSearch() {
  if (!engine_ || pendingSearch_.isEmpty()) return;
  // Copied and cleared first, so another indexingFinished does not run the same search twice.
  const QString words = pendingSearch_;
  pendingSearch_.clear();
  engine_->searchEngine()->search(words);
}

void HelpWindow::ShowSearchHits(int hits) {
  form_->HelpSearchResults->clear();
  if (!engine_) return;
  // Zero hits, or no count, shows a single message row instead of results.
  if (hits <= 0) {
    form_->HelpSearchResults->addItem(HelpText("IDS_4"));
    return;
  }
  // Results 0 up to the hit count, each row keeping its URL for the click handlers.
  for (const QHelpSearchResult& hit : engine_->searchEngine()->searchResults(0, hits)) {
    auto* item = new QListWidgetItem(hit.title(), form_->HelpSearchResults);
    item->setData(Qt::UserRole, hit.url());
  }
}

}  // namespace wattora
