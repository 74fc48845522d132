// "Portfolio Summary..." in the real main window: the dialog opened from the File menu, a folder
// of analyses and the summary file chosen through the program's file dialogs, the run under its
// progress window and the summary handed to the desktop; Cancel in the progress window leaving
// no file.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/qt/HelpWindow.h"
#include "app/qt/PortfolioDialog.h"
#include "qt/desktop_session.h"

namespace wattora {
namespace {

const QString kExamples = QStringLiteral(WATTORA_SOURCE_EXAMPLES);

class PortfolioDesktop : public DesktopSession {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    Open();
    Window().DesktopPort().SetDocumentOpener([this](const QString& path) {
      opened_ << path;
      return true;
    });
  }

  // A folder holding `copies` copies of each example (and a file that is no analysis).
  QString Analyses(int copies) {
    const QString analyses = folder_.filePath(QStringLiteral("analyses"));
    QDir().mkpath(analyses + QStringLiteral("/deeper"));
    QFile(analyses + QStringLiteral("/readme.txt")).open(QIODevice::WriteOnly);
    for (const QString& name : QDir(kExamples).entryList({"*.DMC", "*.RUX"}, QDir::Files)) {
      for (int i = 0; i < copies; ++i) {
        const QString target = (i % 2 ? analyses + QStringLiteral("/deeper/") : analyses + QLatin1Char('/')) +
                               QString::number(i) + QLatin1Char('_') + name;
        EXPECT_TRUE(QFile::copy(kExamples + QLatin1Char('/') + name, target));
      }
    }
    return analyses;
  }
  QString Output(const QString& name) const { return folder_.filePath(name); }

  // Fills in the dialog through its buttons and the program's folder and save dialogs, as a
  // person does, then presses OK.
  void ChooseInDialog(QWidget& dialog, const QString& analyses, const QString& output) {
    ASSERT_NE(qobject_cast<PortfolioDialog*>(&dialog), nullptr);
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OkButton"));
    EXPECT_FALSE(ok->isEnabled());
    QTimer::singleShot(100, [&] {
      auto* folders = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(folders, nullptr);
      EXPECT_EQ(folders->fileMode(), QFileDialog::Directory);
      ChooseFile(analyses)(*folders);
    });
    dialog.findChild<QPushButton*>(QStringLiteral("AddFolderButton"))->click();
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("InputList"));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), analyses);
    EXPECT_FALSE(ok->isEnabled());
    QTimer::singleShot(100, [&] {
      auto* save = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(save, nullptr);
      EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
      // The save dialog starts in the folder chosen last.
      EXPECT_EQ(QDir(save->directory()).absolutePath(), QDir(analyses).absolutePath());
      ChooseFile(output)(*save);
    });
    dialog.findChild<QPushButton*>(QStringLiteral("OutputBrowseButton"))->click();
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("OutputField"))->text(), output);
    ASSERT_TRUE(ok->isEnabled());
    ok->click();
  }

  // Answers what opens while the summary runs: the progress window (cancelled when asked) and
  // the message boxes (with OK); the dialog with `fill`.
  void RunFromMenu(const std::function<void(QWidget&)>& fill, bool cancel) {
    bool filled = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal->property("answered").toBool()) return;
      if (auto* progress = qobject_cast<QProgressDialog*>(modal)) {
        progressSeen_ = true;
        progressText_ = progress->labelText();
        if (!cancel) return;
        modal->setProperty("answered", true);
        progress->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
      } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        modal->setProperty("answered", true);
        messages_ << box->text();
        box->buttons().front()->click();
      } else if (qobject_cast<PortfolioDialog*>(modal) && !filled) {
        modal->setProperty("answered", true);
        filled = true;
        fill(*modal);
      }
    });
    watch.start();
    ChooseMenu(QStringLiteral("PortfolioItem"));
    watch.stop();
    EXPECT_TRUE(filled);
  }

  QTemporaryDir folder_;
  QStringList opened_;
  QStringList messages_;
  bool progressSeen_ = false;
  QString progressText_;
};

TEST_F(PortfolioDesktop, FolderChosenThroughTheDialogsIsSummedUpAndHandedToTheDesktop) {
  const QString analyses = Analyses(2);
  const QString output = Output(QStringLiteral("campus.csv"));
  RunFromMenu([&](QWidget& dialog) { ChooseInDialog(dialog, analyses, output); }, false);
  ASSERT_TRUE(QFileInfo::exists(output));
  QFile summary(output);
  ASSERT_TRUE(summary.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = summary.readAll().trimmed().split('\n');
  ASSERT_EQ(lines.size(), 8);  // header, six analyses, TOTAL
  EXPECT_TRUE(lines.back().startsWith("TOTAL,"));
  EXPECT_EQ(opened_, QStringList{output});
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
  if (progressSeen_) {
    EXPECT_TRUE(progressText_.endsWith(QStringLiteral(" of 6 files"))) << progressText_.toStdString();
  }
}

TEST_F(PortfolioDesktop, CancelInTheProgressWindowLeavesNoFile) {
  const QString analyses = Analyses(150);
  const QString output = Output(QStringLiteral("cancelled.xlsx"));
  RunFromMenu([&](QWidget& dialog) { ChooseInDialog(dialog, analyses, output); }, true);
  EXPECT_TRUE(progressSeen_);
  EXPECT_FALSE(QFileInfo::exists(output));
  EXPECT_TRUE(opened_.isEmpty());
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{});
}

TEST_F(PortfolioDesktop, HelpOpensItsTopicAndCancelRunsNothing) {
  RunFromMenu(
      [&](QWidget& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("HelpButton"))->click();
        HelpWindow* help = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
          if (auto* window = qobject_cast<HelpWindow*>(widget); window && window->isVisible()) help = window;
        }
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->CurrentPage().path().endsWith(QStringLiteral("/en/portfolio_summary.html")));
        help->close();
        dialog.findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
      },
      false);
  EXPECT_FALSE(progressSeen_);
  EXPECT_TRUE(opened_.isEmpty());
}

}  // namespace
}  // namespace wattora
