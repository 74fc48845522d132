#pragma once
// Connects the widgets of a window to the core's form by component name. After every
// dispatched event it copies what changed into the widgets (with their signals blocked; a
// field being edited keeps its cursor), and it turns the widgets' user signals into events of
// the core's event path. It never forwards a signal that its own writes would fire.

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/unit_settings.h"
#include "app/events.h"
#include "ui/form.h"

class QAbstractButton;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QWidget;

namespace wattora {

class ObjectIndex;

class FormBinder : public QObject {
  Q_OBJECT

 public:
  using EventSink = std::function<void(const UserEvent&)>;

  // Resolves every component of the form to the widgets under `root` that carry its name
  // (buttons by their "command" property) and connects their user signals to `sink`.
  FormBinder(QWidget& root, const Form& form, const UnitSettings& units, EventSink sink);

  // Binds the widgets under `subtree`, made after the binder (a page laid out when first
  // needed), as the constructor bound the window's; the next sync writes them.
  void BindUnder(QWidget& subtree);

  // Copies into the widgets what changed since the last sync; nothing when the form's
  // revision did not move. `force` copies everything.
  void Sync(bool force = false);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Binding {
    std::string name;
    ComponentKind kind;
    const Component* component;
    std::vector<QPointer<QObject>> targets;
    std::uint64_t seen = ~std::uint64_t{0};
  };

  void Bind(const ObjectIndex& index, const std::string& name, ComponentKind kind,
            const Component& component);
  void Connect(const std::string& name, ComponentKind kind, QObject* target);
  void Write(const Binding& binding, QObject* target);
  void WriteTitle();
  // A person's focus never stays on a widget that a write hid, where typing would go nowhere:
  // it moves to the first field of what is shown.
  void KeepFocusShown();
  void Send(const UserEvent& event);

  QWidget& root_;
  const Form& form_;
  const UnitSettings& units_;
  EventSink sink_;
  std::vector<Binding> bindings_;
  std::unordered_map<std::string, std::size_t> bindingOf_;  // a component name's place in bindings_
  std::uint64_t formSeen_ = ~std::uint64_t{0};
  bool writing_ = false;
};

}  // namespace wattora
