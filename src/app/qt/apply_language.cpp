/*
 * Sets the texts of a window and its children from a text table, keyed by each object's name.
 * ApplyLanguage sets the window title, walks every descendant through ApplyCaption and then plans
 * the spoken names. ApplyLanguageWhenShown does this again on each show through an event filter.
 * ApplyToolkitLanguage installs or removes Qt's own German translations. Objects without a name or
 * without a table entry keep their current texts.
 */
#include "app/qt/apply_language.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <optional>
#include <string>

#include "app/qt/spoken_names.h"

namespace wattora {
namespace {

// Empty when the table has no entry, so callers leave that text unchanged.
std::optional<QString> Text(TextTable table, TextSection section, const std::string& key) {
  const auto text = Translate(table, section, key);
  if (!text) return std::nullopt;
  return QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()));
}

void ApplyCaption(QObject* object, TextTable table) {
  const std::string name = object->objectName().toStdString();
  // Unnamed objects have no key and are skipped.
  if (name.empty()) return;
  if (auto* tabs = qobject_cast<QTabWidget*>(object)) {
    for (int i = 0; i < tabs->count(); ++i) {
      // Tab keys are "<name>.<index>": the first tab of a widget named HelpNavigation is
      // "HelpNavigation.0".
      if (auto text = Text(table, TextSection::Captions, name + "." + std::to_string(i))) {
        tabs->setTabText(i, *text);
      }
    }
    return;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(object)) {
    // A field's grey prompt, under "<field>.placeholder".
    if (auto prompt = Text(table, TextSection::Captions, name + ".placeholder")) edit->setPlaceholderText(*prompt);
  }
  const auto caption = Text(table, TextSection::Captions, name);
  if (caption) {
    // Only labels, buttons, group boxes, menus and actions take a caption; other classes ignore
    // it.
    if (auto* label = qobject_cast<QLabel*>(object)) {
      label->setText(*caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
      button->setText(*caption);
    } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
      group->setTitle(*caption);
    } else if (auto* menu = qobject_cast<QMenu*>(object)) {
      menu->setTitle(*caption);
    } else if (auto* action = qobject_cast<QAction*>(object)) {
      action->setText(*caption);
    }
  }
  // A hint becomes the tooltip of a widget or an action.
  if (auto hint = Text(table, TextSection::Hints, name)) {
    if (auto* widget = qobject_cast<QWidget*>(object)) {
      widget->setToolTip(*hint);
    } else if (auto* action = qobject_cast<QAction*>(object)) {
      action->setToolTip(*hint);
    }
  }
}

class LanguageOnShow : public QObject {
 public:
  // The window is the filter's parent, so the filter is deleted with it.
  LanguageOnShow(QWidget* window, TextTable table) : QObject(window), table_(table) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only the window's own Show reapplies the texts; shows of its children pass through.
    if (event->type() == QEvent::Show && watched == parent()) {
      ApplyLanguage(static_cast<QWidget*>(watched), table_);
    }
    // Returning false lets the show go on as usual.
    return false;
  }

 private:
  TextTable table_;
};

}  // namespace

void ApplyLanguage(QWidget* window, TextTable table) {
  // The title is the caption of the window's component name, whatever its class is called.
  if (auto title = Text(table, TextSection::Captions, window->objectName().toStdString())) {
    window->setWindowTitle(*title);
  }
  // findChildren searches recursively, so nested widgets, menus and actions are all covered.
  for (QObject* child : window->findChildren<QObject*>()) ApplyCaption(child, table);
  SpokenNames::Of(*window, table).Plan();
}

void ApplyToolkitLanguage(int languageIndex) {
  // Static, so a later call can remove the translator an earlier call installed; any switch first
  // removes the old one.
  static QTranslator* german = nullptr;
  if (german != nullptr) {
    QCoreApplication::removeTranslator(german);
    delete german;
    german = nullptr;
  }
  // Only index 1 loads German; any other index leaves Qt's texts in English.
  if (languageIndex != 1) return;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return;  // without Qt's translations its own texts stay English
  }
  // Released only after a successful load; on failure the unique_ptr deletes it.
  german = translator.release();
  QCoreApplication::installTranslator(german);
}

void ApplyLanguageWhenShown(QWidget* window, TextTable table) {
  window->installEventFilter(new LanguageOnShow(window, table));
}

}  // namespace wattora
