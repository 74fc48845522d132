/*
 * Builds screen-reader names for a window's widgets. Plan decides, for each named widget, where
 * its name comes from and stores that as a list of parts: literal text or a live source object.
 * Refresh turns the parts into text from the captions as they are now. When fields or group boxes
 * share a name, it appends the title of the enclosing group box. One SpokenNames object hangs off
 * each top-level window; Of finds it or creates it.
 */
#include "ui/qt/spoken_names.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <unordered_map>
#include <utility>

namespace wattora {
namespace {

bool IsField(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
         qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

// The caption a person sees on an object; for a tab widget, on its tab `tab`.
QString CaptionOf(const QObject& object, int tab) {
  // Checked first so that a part pointing at a tab page reads that tab's text; with tab -1 a tab
  // widget yields an empty caption.
  if (const auto* tabs = qobject_cast<const QTabWidget*>(&object); tabs && tab >= 0) return tabs->tabText(tab);
  if (const auto* button = qobject_cast<const QAbstractButton*>(&object)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(&object)) return label->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(&object)) return group->title();
  if (const auto* menu = qobject_cast<const QMenu*>(&object)) return menu->title();
  if (const auto* action = qobject_cast<const QAction*>(&object)) return action->text();
  if (const auto* edit = qobject_cast<const QLineEdit*>(&object)) return edit->text();
  // Lets a template refer to the window itself and read its title.
  if (const auto* widget = qobject_cast<const QWidget*>(&object); widget && widget->isWindow()) {
    return widget->windowTitle();
  }
  return {};
}

// The tab widget whose page `widget` is, and the page's index; nullptr when it is none.
std::pair<QTabWidget*, int> TabOf(QWidget* widget) {
  // Tab pages sit inside the tab widget's internal QStackedWidget, so the tab widget is two
  // parents up.
  auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
  auto* tabs = stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
  if (tabs == nullptr) return {nullptr, -1};
  return {tabs, tabs->indexOf(widget)};
}

QGroupBox* EnclosingGroup(const QWidget* widget) {
  // The search stops at the window, so a group box outside this window is never used.
  for (QWidget* parent = widget->parentWidget(); parent != nullptr && !parent->isWindow();
       parent = parent->parentWidget()) {
    if (auto* group = qobject_cast<QGroupBox*>(parent)) return group;
  }
  return nullptr;
}

}  // namespace

QString SpokenText(const QString& caption) {
  QString spoken;
  spoken.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&')) {
      // A doubled "&&" keeps one "&" and skips the second; a lone "&" is dropped. For example,
      // "R&&D &Costs:" reads as "R&D Costs".
      if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) spoken += caption[++i];
      continue;
    }
    spoken += caption[i];
  }
  spoken = spoken.trimmed();
  // The colon is removed after trimming, so "Flow :" reads as "Flow".
  if (spoken.endsWith(QLatin1Char(':'))) spoken = spoken.chopped(1).trimmed();
  return spoken;
}

SpokenNames::SpokenNames(QWidget& window, TextTable table) : QObject(&window), window_(window), table_(table) {
  setObjectName(QStringLiteral("qt_spoken_names"));
}

SpokenNames& SpokenNames::Of(QWidget& widget, TextTable table) {
  QWidget& window = *widget.window();
  // Only direct children are scanned; `table` is used only when the object is first made, and
  // later calls get the existing object whatever table they pass.
  for (QObject* child : window.children()) {
    if (auto* names = dynamic_cast<SpokenNames*>(child)) return *names;
  }
  return *new SpokenNames(window, table);
}

std::vector<SpokenNames::Part> SpokenNames::Template(const QString& text) const {
  std::vector<Part> parts;
  qsizetype from = 0;
  while (from < text.size()) {
    // For "{Label20} {FlowHeading}" this yields a source part Label20, the literal " ", then a
    // source part FlowHeading; a "{" with no "}" leaves the rest as literal text.
    const qsizetype open = text.indexOf(QLatin1Char('{'), from);
    const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open);
    if (close < 0) {
      parts.push_back({text.mid(from), nullptr});
      break;
    }
    if (open > from) parts.push_back({text.mid(from, open - from), nullptr});
    const QString name = text.mid(open + 1, close - open - 1);
    // findChild searches only descendants, so the window's own name is matched separately.
    QObject* source = window_.objectName() == name ? &window_ : window_.findChild<QObject*>(name);
    // A component the window lacks reads as nothing rather than as its code name.
    if (source != nullptr) parts.push_back({{}, source});
    from = close + 1;
  }
  return parts;
}

void SpokenNames::Plan() {
  entries_.clear();
  const QList<QWidget*> widgets = window_.findChildren<QWidget*>();
  // A tab bar names its scroll arrows once, when it is made: named again in the language now.
  for (QTabBar* bar : window_.findChildren<QTabBar*>()) {
    for (QToolButton* arrow : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
      if (arrow->objectName() == QLatin1String("ScrollLeftButton")) arrow->setAccessibleName(QTabBar::tr("Scroll Left"));
      if (arrow->objectName() == QLatin1String("ScrollRightButton")) arrow->setAccessibleName(QTabBar::tr("Scroll Right"));
    }
  }
  std::unordered_map<const QWidget*, QLabel*> labelOf;
  for (QWidget* widget : widgets) {
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && label->buddy() != nullptr) {
      labelOf.emplace(label->buddy(), label);
    }
  }
  for (QWidget* widget : widgets) {
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
    Entry entry{widget, {}, nullptr};
    const bool field = IsField(widget);
    const QString composed = widget->property("spokenAs").toString();
    // The sources are tried in priority order: the table's names row, then the spokenAs property,
    // a button's caption, a group box or menu title, a field's buddy label, and finally a tab
    // page's tab.
    if (const auto own = Translate(table_, TextSection::Names, name.toStdString())) {
      entry.parts = Template(QString::fromUtf8(own->data(), static_cast<qsizetype>(own->size())));
    } else if (!composed.isEmpty()) {
      entry.parts = Template(composed);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (!button->text().isEmpty()) entry.parts.push_back({{}, button});
    } else if (qobject_cast<QGroupBox*>(widget) != nullptr || qobject_cast<QMenu*>(widget) != nullptr) {
      entry.parts.push_back({{}, widget});
    } else if (field) {
      if (const auto label = labelOf.find(widget); label != labelOf.end()) entry.parts.push_back({{}, label->second});
    } else if (const auto [tabs, index] = TabOf(widget); tabs != nullptr) {
      entry.parts.push_back({{}, tabs, index});
    }
    // A widget with no source is left out, and its accessible name is not touched.
    if (entry.parts.empty()) continue;
    if (field || qobject_cast<QGroupBox*>(widget) != nullptr) entry.group = EnclosingGroup(widget);
    entries_.push_back(std::move(entry));
  }
  Refresh();
}

void SpokenNames::Refresh() {
  std::vector<QString> names;
  names.reserve(entries_.size());
  QHash<QString, int> shared;
  for (const Entry& entry : entries_) {
    QString name;
    for (const Part& part : entry.parts) {
      if (part.source != nullptr) {
        name += SpokenText(CaptionOf(*part.source, part.tab));
      } else {
        name += part.literal;
      }
    }
    names.push_back(name.trimmed());
    // Only fields and group boxes count towards shared names, so a button sharing a field's name
    // adds no suffix.
    const bool tellsApart = IsField(entry.target.data()) || qobject_cast<QGroupBox*>(entry.target.data()) != nullptr;
    if (tellsApart && !names.back().isEmpty()) ++shared[names.back()];
  }
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    // A widget destroyed since Plan leaves a null QPointer and is skipped.
    if (entry.target == nullptr) continue;
    QString name = std::move(names[i]);
    // For example, two "Installation" fields in group boxes "Initial Costs" and "Drive System"
    // read as "Installation (Initial Costs)" and "Installation (Drive System)".
    if (entry.group != nullptr && shared.value(name) > 1) {
      name += QStringLiteral(" (") + SpokenText(static_cast<QGroupBox*>(entry.group.data())->title()) +
              QLatin1Char(')');
    }
    // The name is set only when it differs, so repeated refreshes leave unchanged names alone.
    if (entry.target->accessibleName() != name) entry.target->setAccessibleName(name);
  }
}

}  // namespace wattora
