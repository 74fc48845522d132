#pragma once
// The help window: contents, index and full-text search over one compiled help file
// (KRAWT32.HLP or KRAWT32G.HLP), opened at a named topic. A file that is missing or cannot be
// read, or a topic the file lacks, is said in the page view, in the program's language.

#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <memory>

class QHelpEngine;
class QModelIndex;

namespace Ui {
class HelpWindow;
}

namespace wattora {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  ~HelpWindow() override;

  // Shows the topic (a keyword id of the file, such as "Step_6"); opens the file first when it
  // is not the one open.
  void OpenTopic(const QString& helpFile, const QString& topic);

  QString CurrentFile() const { return file_; }
  QString CurrentTopic() const { return topic_; }
  // The page shown; empty while a notice is shown instead.
  QUrl CurrentPage() const;
  // Runs a full-text search; the hits fill the search list (once the file is indexed).
  void Search(const QString& words);

 private:
  bool OpenFile(const QString& helpFile);
  void CloseFile();
  void ShowNotice(const char* key, const QString& detail);
  void ShowPage(const QUrl& page);
  void ShowContentsPage();
  void OpenContentsItem(const QModelIndex& index);
  void OpenIndexItem(const QModelIndex& index);
  void RunPendingSearch();
  void ShowSearchHits(int hits);

  std::unique_ptr<Ui::HelpWindow> form_;
  std::unique_ptr<QTemporaryDir> collectionFolder_;
  std::unique_ptr<QHelpEngine> engine_;
  QString file_;
  QString topic_;
  QString pendingSearch_;
  bool indexed_ = false;
  bool noticeShown_ = false;
};

}  // namespace wattora
