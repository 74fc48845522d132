#pragma once
// The real main window driven as a person drives it: typing with key events, leaving fields by
// moving the focus, clicking, answering message boxes and file dialogs. The window opens with
// the options a test names and leaves them (and the language) as they were.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/qt/Fan.h"
#include "ui/qt/apply_language.h"
#include "options/qt/qt_settings_store.h"
#include "options/setup_settings.h"
#include "qt/qt_test_application.h"
#include "ui/help_file.h"
#include "ui/translation_table.h"

// Failures show texts as text (the same as the step page tests' own).
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace wattora {

inline QString Q(const std::string& text) { return QString::fromStdString(text); }

// Answers the modal dialogs that open, in order: each answer gets the dialog and returns.
class DialogAnswers {
 public:
  using Answer = std::function<void(QWidget&)>;
  explicit DialogAnswers(std::vector<Answer> answers) : answers_(std::move(answers)) { Arm(); }
  ~DialogAnswers() { timer_.stop(); }
  bool AllGiven() const { return next_ == answers_.size(); }
  const std::vector<QString>& Texts() const { return texts_; }
  // The translation keys of the message boxes answered ("IDS_03").
  const std::vector<QString>& Keys() const { return keys_; }

 private:
  void Arm() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      // Dialogs come and go at the same addresses: an answered one carries a mark.
      if (modal == nullptr || modal->property("answered").toBool()) return;
      modal->setProperty("answered", true);
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        texts_.push_back(box->text());
        keys_.push_back(box->accessibleDescription());
      }
      if (next_ < answers_.size()) {
        answers_[next_++](*modal);
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        ADD_FAILURE() << "unexpected dialog " << (texts_.empty() ? std::string() : texts_.back().toStdString());
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
      }
    });
    timer_.start();
  }
  std::vector<Answer> answers_;
  std::size_t next_ = 0;
  std::vector<QString> texts_;
  std::vector<QString> keys_;
  QTimer timer_;
};

inline DialogAnswers::Answer Press(const char* button) {
  return [button](QWidget& dialog) {
    auto* target = dialog.findChild<QAbstractButton*>(QLatin1String(button));
    ASSERT_NE(target, nullptr) << button;
    target->click();
  };
}

inline DialogAnswers::Answer ChooseFile(const QString& path) {
  return [path](QWidget& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    ASSERT_NE(files, nullptr);
    files->selectFile(path);
    if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(path);
    QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
  };
}

// The options the window starts with.
struct SessionOptions {
  int language = 0;          // 1: German
  int notation = 0;          // 1: "1,234.5", 2: "1.234,5"
  int fanPressureUnit = 0;   // 2: Pa
  bool introduction = false;
};

class DesktopSession : public ::testing::Test {
 protected:
  ~DesktopSession() override {
    window_.reset();
    Write(SessionOptions{});
    SetActiveLanguage(0);
    SelectHelpFile();
    ApplyToolkitLanguage(0);
  }

  // Opens the main window on its main menu; no overview and no first-run question.
  void Open(const SessionOptions& options = {}) {
    StyledTestApplication();
    Write(options);
    QtSettingsStore mainWindow(kMainWindowSettingsKey);
    mainWindow.Write("PRG", "MC", "0");
    window_ = std::make_unique<Fan>();
    window_->show();
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    window_->Start({});
  }

  Fan& Window() { return *window_; }

  // The one visible widget of that name (or, for buttons, that command).
  template <typename T>
  T* Visible(const QString& name) {
    for (T* widget : window_->findChildren<T*>()) {
      const bool named = widget->objectName() == name || widget->property("command").toString() == name;
      if (named && widget->isVisible()) return widget;
    }
    return nullptr;
  }

  // A page laid out when first needed may show its buttons a moment later (the sanitizer
  // build is slow enough to see it).
  void Click(const QString& name) {
    QAbstractButton* button = nullptr;
    (void)QTest::qWaitFor([&] { return (button = Visible<QAbstractButton>(name)) != nullptr; }, 5000);
    ASSERT_NE(button, nullptr) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // The offscreen platform does not give the focus back after a message box.
  void Activate() {
    if (window_->isActiveWindow()) return;
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  // Types into the field as a person does: click into it, select what is there, type, then
  // Tab away.
  void Type(const QString& field, const QString& text) {
    auto* edit = Visible<QLineEdit>(field);
    ASSERT_NE(edit, nullptr) << field.toStdString();
    Activate();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
  }

  void ChooseMenu(const QString& action) {
    auto* item = window_->findChild<QAction*>(action);
    ASSERT_NE(item, nullptr);
    item->trigger();
  }

  void SelectTab(int tab) {
    auto* tabs = window_->findChild<QTabWidget*>(QStringLiteral("CalcPanel"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
  }

  // With WATTORA_SCREENSHOT_DIR set, keeps a picture of the window for review.
  void Picture(const QString& name) {
    const QString dir = qEnvironmentVariable("WATTORA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QApplication::processEvents();
    window_->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
  }

  int Tab() { return window_->findChild<QTabWidget*>(QStringLiteral("CalcPanel"))->currentIndex(); }

 private:
  static void Write(const SessionOptions& options) {
    QtSettingsStore setup(kSetupSettingsKey);
    setup.Write("PROGRAM", "L8", options.introduction ? "1" : "0");
    setup.Write("PROGRAM", "L9", "0");
    setup.Write("PROGRAM", "LANGUAGE", std::to_string(options.language));
    setup.Write("PROGRAM", "NTU", std::to_string(options.notation));
    setup.Write("PROGRAM", "FPU", std::to_string(options.fanPressureUnit));
  }

  std::unique_ptr<Fan> window_;
};

}  // namespace wattora
