#include "app/qt/form_binder.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QValidator>
#include <algorithm>
#include <unordered_map>

#include "app/input_fields.h"

namespace wattora {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The graph tabs' captions are labels of the form; the tab widget shows them.
constexpr std::string_view kGraphTabPrefix = "GraphTab";
constexpr const char* kGraphTabs = "GraphControl";

// What a person may type into a field: a text whose characters all pass the field's key filter
// (a key the core would drop never appears, and makes no sound) and that keeps within the
// field's maximum length. The maximum length limits typing only: the text the program wrote
// last (a value formatted with its decimals and separators may be longer) is always accepted,
// and a person may shorten it but not lengthen it.
class FieldInputValidator : public QValidator {
 public:
  FieldInputValidator(std::function<bool(std::string_view)> accepts, QObject* parent)
      : QValidator(parent), accepts_(std::move(accepts)) {}

  void SetWritten(int maxLength, const QString& text) {
    maxLength_ = maxLength;
    written_ = text;
  }

  State validate(QString& input, int&) const override {
    if (input == written_) return Acceptable;
    if (maxLength_ > 0 && input.toUcs4().size() > maxLength_) return Invalid;
    if (accepts_) {
      for (const QChar c : input) {
        if (!accepts_(QString(c).toStdString())) return Invalid;
      }
    }
    return Acceptable;
  }

 private:
  std::function<bool(std::string_view)> accepts_;
  int maxLength_ = 0;
  QString written_;
};

void WriteCommon(const Component& c, QWidget* widget) {
  if (widget->isHidden() == c.Visible()) widget->setVisible(c.Visible());
  widget->setEnabled(c.Enabled());
  if (!c.Hint().empty()) widget->setToolTip(Q(c.Hint()));
  if (c.Color() != kDesignColor) {
    QPalette palette = widget->palette();
    const QColor color(QRgb(0xFF000000u | c.Color()));
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
  }
}

}  // namespace

// Every object under a window by name, and the buttons by their command, from one walk of the
// tree (in the tree's order): a walk per component was most of the window's build time.
class ObjectIndex {
 public:
  explicit ObjectIndex(QWidget& root) {
    for (QObject* object : root.findChildren<QObject*>()) {
      if (!object->objectName().isEmpty()) byName_[object->objectName().toStdString()].push_back(object);
      if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        const QString command = button->property("command").toString();
        if (!command.isEmpty()) byCommand_[command.toStdString()].push_back(button);
      }
    }
  }

  template <typename T>
  std::vector<T*> Named(const std::string& name) const {
    std::vector<T*> found;
    if (const auto it = byName_.find(name); it != byName_.end()) {
      for (QObject* object : it->second) {
        if (auto* typed = qobject_cast<T*>(object)) found.push_back(typed);
      }
    }
    return found;
  }

  std::vector<QAbstractButton*> WithCommand(const std::string& command) const {
    const auto it = byCommand_.find(command);
    return it == byCommand_.end() ? std::vector<QAbstractButton*>{} : it->second;
  }

 private:
  std::unordered_map<std::string, std::vector<QObject*>> byName_;
  std::unordered_map<std::string, std::vector<QAbstractButton*>> byCommand_;
};

FormBinder::FormBinder(QWidget& root, const Form& form, const UnitSettings& units, EventSink sink)
    : QObject(&root), root_(root), form_(form), units_(units), sink_(std::move(sink)) {
  BindUnder(root_);
}

void FormBinder::BindUnder(QWidget& subtree) {
  const ObjectIndex index(subtree);
  form_.ForEachComponent([&](const std::string& name, ComponentKind kind, const Component& component) {
    Bind(index, name, kind, component);
  });
  // Buttons that run a command the form has no component for (help topics, printing) still
  // reach the event path.
  for (QAbstractButton* button : subtree.findChildren<QAbstractButton*>()) {
    const std::string command = button->property("command").toString().toStdString();
    if (command.empty() || form_.Has(command, ComponentKind::Button)) continue;
    Connect(command, ComponentKind::Button, button);
  }
  // So do menu items that are no component of the form: they click their command.
  for (QAction* action : subtree.findChildren<QAction*>()) {
    const std::string command = action->property("command").toString().toStdString();
    if (command.empty() || form_.Has(action->objectName().toStdString(), ComponentKind::MenuItem)) continue;
    connect(action, &QAction::triggered, this, [this, command] { Send(ClickEvent(command)); });
  }
  // Widgets made after the first sync get everything at the next one.
  formSeen_ = ~std::uint64_t{0};
}

void FormBinder::Bind(const ObjectIndex& index, const std::string& name, ComponentKind kind,
                      const Component& component) {
  Binding binding{name, kind, &component, {}};
  auto add = [&](QObject* target) {
    binding.targets.emplace_back(target);
    Connect(name, kind, target);
  };
  switch (kind) {
    case ComponentKind::Field:
      for (QLineEdit* edit : index.Named<QLineEdit>(name)) add(edit);
      break;
    case ComponentKind::Memo:
      for (QPlainTextEdit* memo : index.Named<QPlainTextEdit>(name)) add(memo);
      break;
    case ComponentKind::Label:
      for (QLabel* label : index.Named<QLabel>(name)) add(label);
      if (name.starts_with(kGraphTabPrefix)) {
        for (QTabWidget* tabs : index.Named<QTabWidget>(kGraphTabs)) binding.targets.emplace_back(tabs);
      }
      break;
    case ComponentKind::Choice:
      for (QAbstractButton* button : index.Named<QAbstractButton>(name)) add(button);
      break;
    case ComponentKind::Button:
      for (QAbstractButton* button : index.WithCommand(name)) add(button);
      break;
    case ComponentKind::MenuItem:
      for (QAction* action : index.Named<QAction>(name)) add(action);
      for (QMenu* menu : index.Named<QMenu>(name)) binding.targets.emplace_back(menu->menuAction());
      break;
    case ComponentKind::ComboBox:
      for (QComboBox* combo : index.Named<QComboBox>(name)) add(combo);
      break;
    case ComponentKind::Panel:
      for (QWidget* panel : index.Named<QWidget>(name)) binding.targets.emplace_back(panel);
      break;
    case ComponentKind::PageControl:
      for (QTabWidget* tabs : index.Named<QTabWidget>(name)) add(tabs);
      break;
  }
  if (binding.targets.empty()) return;
  const auto [known, added] = bindingOf_.try_emplace(name, bindings_.size());
  if (added) {
    bindings_.push_back(std::move(binding));
    return;
  }
  Binding& existing = bindings_[known->second];
  for (auto& target : binding.targets) existing.targets.push_back(std::move(target));
  existing.seen = ~std::uint64_t{0};
}

void FormBinder::Connect(const std::string& name, ComponentKind kind, QObject* target) {
  switch (kind) {
    case ComponentKind::Field: {
      auto* edit = static_cast<QLineEdit*>(target);
      const bool numeric = ExitRuleOf(name) != ExitRule::None;
      const bool project = name == "QNUM" || name == "QNUM1";
      std::function<bool(std::string_view)> accepts;
      if (numeric) accepts = [this](std::string_view key) { return FilterNumericKey(units_, key); };
      if (project) accepts = FilterProjectNameKey;
      // The validator holds the field's maximum length, in place of the one of the page's
      // design: Qt's own would also cut the texts the program writes.
      edit->setMaxLength(32767);
      edit->setValidator(new FieldInputValidator(std::move(accepts), edit));
      // textChanged rather than textEdited: assistive technology sets a field's text without
      // typing, and the binder's own writes are blocked.
      connect(edit, &QLineEdit::textChanged, this, [this, name](const QString& text) {
        Send(EditEvent(name, text.toStdString()));
      });
      edit->installEventFilter(this);
      break;
    }
    case ComponentKind::Choice:
      connect(static_cast<QAbstractButton*>(target), &QAbstractButton::clicked, this,
              [this, name] { Send(ClickEvent(name)); });
      break;
    case ComponentKind::Button: {
      auto* button = static_cast<QAbstractButton*>(target);
      connect(button, &QAbstractButton::clicked, this, [this, name, button] {
        Send(ClickEvent(name, button->property("topic").toString().toStdString()));
      });
      break;
    }
    case ComponentKind::MenuItem:
      connect(static_cast<QAction*>(target), &QAction::triggered, this, [this, name] { Send(MenuEvent(name)); });
      break;
    case ComponentKind::ComboBox:
      // Any change of the current entry (the mouse, the keyboard or assistive technology);
      // the binder's own writes are blocked.
      connect(static_cast<QComboBox*>(target), &QComboBox::currentIndexChanged, this,
              [this, name](int index) { Send(ComboEvent(name, index)); });
      break;
    case ComponentKind::PageControl:
      // A tab chosen with the mouse or the keyboard; the binder's own writes are blocked.
      connect(static_cast<QTabWidget*>(target), &QTabWidget::currentChanged, this,
              [this, name](int index) { Send(TabEvent(name, index)); });
      break;
    default: break;
  }
}

bool FormBinder::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && !writing_) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Another window taking the focus (a message box, a menu) is no exit from the field.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      Send(LeaveEvent(watched->objectName().toStdString()));
    }
  }
  return QObject::eventFilter(watched, event);
}

void FormBinder::Send(const UserEvent& event) {
  if (writing_) return;
  sink_(event);
}

void FormBinder::Sync(bool force) {
  if (!force && form_.Revision() == formSeen_) return;
  writing_ = true;
  for (Binding& binding : bindings_) {
    const std::uint64_t revision = binding.component->Revision();
    // Tabs and check marks can move under the user's hand: compare those with the widget.
    const bool volatileState = binding.kind == ComponentKind::PageControl || binding.kind == ComponentKind::Choice;
    if (!force && !volatileState && revision == binding.seen) continue;
    for (const QPointer<QObject>& target : binding.targets) {
      if (target) Write(binding, target);
    }
    binding.seen = revision;
  }
  WriteTitle();
  KeepFocusShown();
  formSeen_ = form_.Revision();
  writing_ = false;
}

void FormBinder::KeepFocusShown() {
  QWidget* window = root_.window();
  QWidget* focus = window->focusWidget();
  if (focus == nullptr || focus->isVisible()) return;
  // The first field in the tab order of what is shown, else its first control.
  QWidget* target = nullptr;
  for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
    if (!w->isVisible() || !w->isEnabled() || (w->focusPolicy() & Qt::TabFocus) == 0) continue;
    if (auto* edit = qobject_cast<QLineEdit*>(w); edit != nullptr && !edit->isReadOnly()) {
      target = edit;
      break;
    }
    if (target == nullptr) target = w;
  }
  // As though the person tabbed there.
  if (target != nullptr) target->setFocus(Qt::TabFocusReason);
}

void FormBinder::WriteTitle() {
  // Compared with the window itself: applying a language writes the designed title.
  const std::string& title = form_.WindowTitle();
  QWidget* window = root_.window();
  if (!title.empty() && window->windowTitle() != Q(title)) window->setWindowTitle(Q(title));
}

void FormBinder::Write(const Binding& binding, QObject* target) {
  const QSignalBlocker blocker(target);
  const Component& c = *binding.component;
  switch (binding.kind) {
    case ComponentKind::Field: {
      auto* edit = static_cast<QLineEdit*>(target);
      const auto& field = static_cast<const TextField&>(c);
      const QString text = Q(field.Text());
      if (auto* validator = edit->findChild<FieldInputValidator*>(QString(), Qt::FindDirectChildrenOnly)) {
        validator->SetWritten(field.MaxLength(), text);
      }
      if (edit->text() != text) {
        const int cursor = edit->cursorPosition();
        edit->setText(text);
        edit->setCursorPosition(edit->hasFocus() ? std::min<int>(cursor, text.size()) : 0);
      }
      edit->setReadOnly(field.ReadOnly());
      WriteCommon(c, edit);
      break;
    }
    case ComponentKind::Memo: {
      auto* memo = static_cast<QPlainTextEdit*>(target);
      QStringList lines;
      for (const std::string& line : static_cast<const Memo&>(c).Lines()) lines << Q(line);
      if (memo->toPlainText() != lines.join('\n')) memo->setPlainText(lines.join('\n'));
      WriteCommon(c, memo);
      break;
    }
    case ComponentKind::Label: {
      const auto& label = static_cast<const Label&>(c);
      if (auto* tabs = qobject_cast<QTabWidget*>(target)) {
        const int tab = QString::fromStdString(binding.name.substr(kGraphTabPrefix.size())).toInt();
        if (tab < tabs->count() && !label.Caption().empty()) tabs->setTabText(tab, Q(label.Caption()));
        break;
      }
      auto* widget = static_cast<QLabel*>(target);
      // A label the core never wrote keeps the caption of the window's design.
      if (c.Revision() > 0 && widget->text() != Q(label.Caption())) widget->setText(Q(label.Caption()));
      WriteCommon(c, widget);
      break;
    }
    case ComponentKind::Choice: {
      auto* button = static_cast<QAbstractButton*>(target);
      const auto& choice = static_cast<const Choice&>(c);
      if (button->isChecked() != choice.Checked()) {
        // Radio buttons of one parent exclude each other in Qt too; the core's state wins.
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(choice.Checked());
        button->setAutoExclusive(exclusive);
      }
      if (!choice.Caption().empty() && button->text() != Q(choice.Caption())) button->setText(Q(choice.Caption()));
      if (choice.Top() != kDesignPosition && button->y() != choice.Top()) button->move(button->x(), choice.Top());
      WriteCommon(c, button);
      break;
    }
    case ComponentKind::Button:
      WriteCommon(c, static_cast<QWidget*>(target));
      break;
    case ComponentKind::MenuItem: {
      auto* action = static_cast<QAction*>(target);
      const auto& item = static_cast<const MenuItem&>(c);
      if (c.Revision() > 0 && !item.Caption().empty() && action->menu() == nullptr) action->setText(Q(item.Caption()));
      action->setVisible(c.Visible());
      action->setEnabled(c.Enabled());
      break;
    }
    case ComponentKind::ComboBox: {
      auto* combo = static_cast<QComboBox*>(target);
      const auto& choice = static_cast<const ComboBox&>(c);
      QStringList items;
      for (const std::string& item : choice.Items()) items << Q(item);
      QStringList shown;
      for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
      if (shown != items) {
        combo->clear();
        combo->addItems(items);
      }
      if (combo->currentIndex() != choice.Index()) combo->setCurrentIndex(choice.Index());
      WriteCommon(c, combo);
      break;
    }
    case ComponentKind::Panel: {
      auto* panel = static_cast<QWidget*>(target);
      if (panel->isHidden() == c.Visible()) panel->setVisible(c.Visible());
      break;
    }
    case ComponentKind::PageControl: {
      auto* tabs = static_cast<QTabWidget*>(target);
      const int page = static_cast<const PageControl&>(c).ActivePage();
      if (tabs->currentIndex() != page) tabs->setCurrentIndex(page);
      if (tabs->isHidden() == c.Visible()) tabs->setVisible(c.Visible());
      tabs->setEnabled(c.Enabled());
      break;
    }
  }
}

}  // namespace wattora
