/*
 * Holds a window's components by name, each with its kind, and counts changes in one form
 * revision. Every component and chart also bumps that revision through a pointer the form hands
 * them. Components are made through the typed Add methods and found by name and kind; a lookup
 * with the wrong kind throws. Radio buttons in one group uncheck each other through SetChecked.
 * CopyFrom turns a form with the very same component names and kinds into a copy of another,
 * charts included, without rebuilding it.
 */
#include "ui/form.h"

#include <algorithm>
#include <stdexcept>

namespace wattora {
namespace {

const char* KindName(ComponentKind kind) {
  switch (kind) {
    case ComponentKind::Field: return "field";
    case ComponentKind::Memo: return "memo";
    case ComponentKind::Label: return "label";
    case ComponentKind::Choice: return "choice";
    case ComponentKind::Button: return "button";
    case ComponentKind::MenuItem: return "menu item";
    case ComponentKind::ComboBox: return "combo box";
    case ComponentKind::Panel: return "panel";
    case ComponentKind::PageControl: return "page control";
  }
  // Reached only for a kind outside the enumeration.
  return "component";
}

template <typename T>
void CopyComponent(Component& to, const Component& from) {
  // Assigning through the concrete type copies all of its state, not just the Component base.
  static_cast<T&>(to) = static_cast<const T&>(from);
}

}  // namespace

Form::Form() { charts_.AttachRevision(&revision_); }

template <typename T>
T& Form::Insert(std::string name, ComponentKind kind) {
  // The name is moved into the key; on a duplicate the map stays as it was and the error names the
  // stored entry.
  auto [it, inserted] = components_.try_emplace(std::move(name), Entry{kind, std::make_unique<T>()});
  if (!inserted) {
    throw std::logic_error(std::string(KindName(kind)) + " '" + it->first + "' added twice");
  }
  // The index is keyed by the name held in components_ and points at that entry.
  index_.emplace(it->first, &it->second);
  // Each component bumps the form's revision through this pointer, and adding one counts as a
  // change too.
  it->second.component->formRevision_ = &revision_;
  ++revision_;
  return static_cast<T&>(*it->second.component);
}

Form::Entry& Form::Lookup(std::string_view name, ComponentKind kind) const {
  auto it = index_.find(name);
  // A name of another kind counts as unknown: asking for field "Title" when "Title" is a label
  // throws an unknown field error.
  if (it == index_.end() || it->second->kind != kind) {
    throw std::logic_error(std::string("unknown ") + KindName(kind) + " '" + std::string(name) + "'");
  }
  return *it->second;
}

TextField& Form::AddField(std::string name, int maxLength) {
  auto& field = Insert<TextField>(std::move(name), ComponentKind::Field);
  field.SetMaxLength(maxLength);
  return field;
}

Memo& Form::AddMemo(std::string name) { return Insert<Memo>(std::move(name), ComponentKind::Memo); }

Label& Form::AddLabel(std::string name, std::string_view caption) {
  auto& label = Insert<Label>(std::move(name), ComponentKind::Label);
  label.SetCaption(caption);
  return label;
}

Choice& Form::AddCheckBox(std::string name, bool checked) {
  auto& choice = Insert<Choice>(std::move(name), ComponentKind::Choice);
  choice.SetCheckedRaw(checked);
  return choice;
}

Choice& Form::AddRadioButton(std::string name, std::string group, bool checked) {
  // The name is copied, not moved, because SetChecked needs it below; the group is set first so
  // that checking clears the rest of that group.
  auto& choice = Insert<Choice>(name, ComponentKind::Choice);
  choice.group_ = std::move(group);
  if (checked) SetChecked(name, true);
  return choice;
}

PushButton& Form::AddButton(std::string name, std::string_view caption) {
  auto& button = Insert<PushButton>(std::move(name), ComponentKind::Button);
  button.SetCaption(caption);
  return button;
}

MenuItem& Form::AddMenuItem(std::string name, std::string_view caption) {
  auto& item = Insert<MenuItem>(std::move(name), ComponentKind::MenuItem);
  item.SetCaption(caption);
  return item;
}

ComboBox& Form::AddComboBox(std::string name, std::vector<std::string> items, int index) {
  auto& combo = Insert<ComboBox>(std::move(name), ComponentKind::ComboBox);
  combo.SetItems(std::move(items));
  combo.SetIndex(index);
  return combo;
}

Panel& Form::AddPanel(std::string name, bool visible) {
  auto& panel = Insert<Panel>(std::move(name), ComponentKind::Panel);
  panel.SetVisible(visible);
  return panel;
}

PageControl& Form::AddPageControl(std::string name, int pageCount) {
  auto& pages = Insert<PageControl>(std::move(name), ComponentKind::PageControl);
  pages.SetPageCount(pageCount);
  return pages;
}

bool Form::Has(std::string_view name, ComponentKind kind) const {
  auto it = index_.find(name);
  return it != index_.end() && it->second->kind == kind;
}

const Component* Form::Find(std::string_view name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : it->second->component.get();
}

Component* Form::Find(std::string_view name) {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : it->second->component.get();
}

ComponentKind Form::KindOf(std::string_view name) const {
  auto it = index_.find(name);
  if (it == index_.end()) throw std::logic_error("unknown component '" + std::string(name) + "'");
  return it->second->kind;
}

bool Form::SetChecked(std::string_view name, bool checked) {
  Choice& target = ChoiceNamed(name);
  bool changed = target.SetCheckedRaw(checked);
  // Checking a radio button clears every other choice with the same group; unchecking, or checking
  // a choice that is not a radio button, touches nothing else.
  if (checked && target.IsRadioButton()) {
    for (auto& [otherName, entry] : components_) {
      if (entry.kind != ComponentKind::Choice) continue;
      auto& other = static_cast<Choice&>(*entry.component);
      // changed collects every flip, so the result is true if any choice in the group changed.
      if (&other != &target && other.group_ == target.group_) changed |= other.SetCheckedRaw(false);
    }
  }
  return changed;
}

bool Form::CopyFrom(const Form& other) {
  // Fails without copying anything when the counts differ or when the names and kinds, in order,
  // do not match.
  if (components_.size() != other.components_.size()) return false;
  const auto same = [](const auto& a, const auto& b) { return a.first == b.first && a.second.kind == b.second.kind; };
  if (!std::equal(components_.begin(), components_.end(), other.components_.begin(), same)) return false;
  auto mine = components_.begin();
  for (const auto& [name, entry] : other.components_) {
    Component& to = *(mine++)->second.component;
    const Component& from = *entry.component;
    switch (entry.kind) {
      case ComponentKind::Field: CopyComponent<TextField>(to, from); break;
      case ComponentKind::Memo: CopyComponent<Memo>(to, from); break;
      case ComponentKind::Label: CopyComponent<Label>(to, from); break;
      case ComponentKind::Choice: CopyComponent<Choice>(to, from); break;
      case ComponentKind::Button: CopyComponent<PushButton>(to, from); break;
      case ComponentKind::MenuItem: CopyComponent<MenuItem>(to, from); break;
      case ComponentKind::ComboBox: CopyComponent<ComboBox>(to, from); break;
      case ComponentKind::Panel: CopyComponent<Panel>(to, from); break;
      case ComponentKind::PageControl: CopyComponent<PageControl>(to, from); break;
    }
  }
  charts_.CopyFrom(other.charts_);
  windowTitle_ = other.windowTitle_;
  // Set last, so the copy ends at the other form's count whatever the chart copies did.
  revision_ = other.revision_;
  return true;
}

bool Form::SetWindowTitle(std::string_view title) {
  // An equal title returns false without bumping the revision.
  if (windowTitle_ == title) return false;
  windowTitle_.assign(title);
  ++revision_;
  return true;
}

}  // namespace wattora
