#pragma once
// The main window's components held as plain state, keyed by their component names:
// everything a window shows. Setters report whether anything changed; a change bumps the
// component's revision and the form-wide one, so that a view copies only what changed and
// skips a sync when nothing did.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/chart_model.h"

namespace wattora {

// A colour left as the window's design has it.
inline constexpr std::uint32_t kDesignColor = 0xFFFFFFFF;
// A position left as the window's design has it.
inline constexpr int kDesignPosition = -1;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  virtual ~Component() = default;

  std::uint64_t Revision() const { return revision_; }
  bool Visible() const { return visible_; }
  bool SetVisible(bool visible) { return Assign(visible_, visible); }
  bool Enabled() const { return enabled_; }
  bool SetEnabled(bool enabled) { return Assign(enabled_, enabled); }
  const std::string& Hint() const { return hint_; }
  bool SetHint(std::string_view hint) { return Assign(hint_, std::string(hint)); }
  // Text colour 0xRRGGBB, or kDesignColor.
  std::uint32_t Color() const { return color_; }
  bool SetColor(std::uint32_t color) { return Assign(color_, color); }
  // Distance from the top of the parent in pixels at 96 pixels per inch, or kDesignPosition.
  int Top() const { return top_; }
  bool SetTop(int top) { return Assign(top_, top); }

 protected:
  // Takes over what the other component shows and its revision, as a form copies its
  // components; the form this one belongs to stays its own.
  Component& operator=(const Component& other) {
    revision_ = other.revision_;
    visible_ = other.visible_;
    enabled_ = other.enabled_;
    hint_ = other.hint_;
    color_ = other.color_;
    top_ = other.top_;
    return *this;
  }
  template <typename T, typename U>
  bool Assign(T& member, U&& value) {
    if (member == value) return false;
    member = std::forward<U>(value);
    Touch();
    return true;
  }
  void Touch() {
    ++revision_;
    if (formRevision_ != nullptr) ++*formRevision_;
  }

 private:
  friend class Form;
  std::uint64_t revision_ = 0;
  std::uint64_t* formRevision_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;
  std::string hint_;
  std::uint32_t color_ = kDesignColor;
  int top_ = kDesignPosition;
};

// An edit field: its text, the maximum number of characters a user may type, and, for
// numeric inputs, the position of the parameter-table entry it is bound to (0 while unbound).
class TextField : public Component {
 public:
  const std::string& Text() const { return text_; }
  bool SetText(std::string_view text) {
    if (text_ == text) return false;
    text_.assign(text);
    Touch();
    return true;
  }
  bool Empty() const { return text_.empty(); }
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int maxLength) { Assign(maxLength_, maxLength); }
  std::uint16_t Binding() const { return binding_; }
  void SetBinding(std::uint16_t position) { binding_ = position; }  // not shown on screen
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { Assign(readOnly_, readOnly); }

 private:
  std::string text_;
  int maxLength_ = 0;  // 0: no limit
  std::uint16_t binding_ = 0;
  bool readOnly_ = false;
};

// A multi-line text (memo): one string per line.
class Memo : public Component {
 public:
  const std::vector<std::string>& Lines() const { return lines_; }
  bool SetLines(std::vector<std::string> lines) { return Assign(lines_, std::move(lines)); }

 private:
  std::vector<std::string> lines_;
};

class Label : public Component {
 public:
  const std::string& Caption() const { return caption_; }
  bool SetCaption(std::string_view caption) {
    if (caption_ == caption) return false;
    caption_.assign(caption);
    Touch();
    return true;
  }

 private:
  std::string caption_;
};

// Check boxes and radio buttons. Radio buttons of one group exclude each other; the form
// keeps that rule when one of them is checked.
class Choice : public Label {
 public:
  bool Checked() const { return checked_; }
  const std::string& Group() const { return group_; }
  bool IsRadioButton() const { return !group_.empty(); }

 private:
  friend class Form;
  bool SetCheckedRaw(bool checked) { return Assign(checked_, checked); }
  bool checked_ = false;
  std::string group_;  // empty: a check box
};

// A push button or link: its caption, visibility and enabled state.
class PushButton : public Label {};

// A menu command: caption, visibility and enabled state.
class MenuItem : public Label {};

// A drop-down list of fixed entries and the selected one (-1: none).
class ComboBox : public Component {
 public:
  const std::vector<std::string>& Items() const { return items_; }
  bool SetItems(std::vector<std::string> items) { return Assign(items_, std::move(items)); }
  int Index() const { return index_; }
  bool SetIndex(int index) { return Assign(index_, index); }
  // The selected entry's text; empty when none is selected.
  std::string_view Selected() const {
    return index_ >= 0 && index_ < static_cast<int>(items_.size()) ? std::string_view(items_[index_])
                                                                   : std::string_view();
  }

 private:
  std::vector<std::string> items_;
  int index_ = -1;
};

// Panels, pages and screens: only their visibility matters to the core.
class Panel : public Component {};

class PageControl : public Component {
 public:
  int ActivePage() const { return activePage_; }
  bool SetActivePage(int page) { return Assign(activePage_, page); }
  int PageCount() const { return pageCount_; }
  void SetPageCount(int count) { Assign(pageCount_, count); }

 private:
  int activePage_ = 0;
  int pageCount_ = 0;
};

enum class ComponentKind { Field, Memo, Label, Choice, Button, MenuItem, ComboBox, Panel, PageControl };

class Form {
 public:
  Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  TextField& AddField(std::string name, int maxLength = 0);
  Memo& AddMemo(std::string name);
  Label& AddLabel(std::string name, std::string_view caption = {});
  Choice& AddCheckBox(std::string name, bool checked = false);
  Choice& AddRadioButton(std::string name, std::string group, bool checked = false);
  PushButton& AddButton(std::string name, std::string_view caption = {});
  MenuItem& AddMenuItem(std::string name, std::string_view caption = {});
  ComboBox& AddComboBox(std::string name, std::vector<std::string> items = {}, int index = -1);
  Panel& AddPanel(std::string name, bool visible = true);
  PageControl& AddPageControl(std::string name, int pageCount);

  // Lookups of a name that was never added (or of another kind) are programming errors and
  // throw std::logic_error.
  TextField& Field(std::string_view name) { return Get<TextField>(name, ComponentKind::Field); }
  const TextField& Field(std::string_view name) const { return Get<TextField>(name, ComponentKind::Field); }
  Memo& MemoNamed(std::string_view name) { return Get<Memo>(name, ComponentKind::Memo); }
  const Memo& MemoNamed(std::string_view name) const { return Get<Memo>(name, ComponentKind::Memo); }
  Label& LabelNamed(std::string_view name) { return Get<Label>(name, ComponentKind::Label); }
  const Label& LabelNamed(std::string_view name) const { return Get<Label>(name, ComponentKind::Label); }
  Choice& ChoiceNamed(std::string_view name) { return Get<Choice>(name, ComponentKind::Choice); }
  const Choice& ChoiceNamed(std::string_view name) const { return Get<Choice>(name, ComponentKind::Choice); }
  PushButton& ButtonNamed(std::string_view name) { return Get<PushButton>(name, ComponentKind::Button); }
  const PushButton& ButtonNamed(std::string_view name) const { return Get<PushButton>(name, ComponentKind::Button); }
  MenuItem& MenuItemNamed(std::string_view name) { return Get<MenuItem>(name, ComponentKind::MenuItem); }
  const MenuItem& MenuItemNamed(std::string_view name) const {
    return Get<MenuItem>(name, ComponentKind::MenuItem);
  }
  ComboBox& Combo(std::string_view name) { return Get<ComboBox>(name, ComponentKind::ComboBox); }
  const ComboBox& Combo(std::string_view name) const { return Get<ComboBox>(name, ComponentKind::ComboBox); }
  Panel& PanelNamed(std::string_view name) { return Get<Panel>(name, ComponentKind::Panel); }
  const Panel& PanelNamed(std::string_view name) const { return Get<Panel>(name, ComponentKind::Panel); }
  PageControl& Pages(std::string_view name) { return Get<PageControl>(name, ComponentKind::PageControl); }
  const PageControl& Pages(std::string_view name) const {
    return Get<PageControl>(name, ComponentKind::PageControl);
  }

  bool Has(std::string_view name) const { return index_.contains(name); }
  bool Has(std::string_view name, ComponentKind kind) const;
  bool HasField(std::string_view name) const { return Has(name, ComponentKind::Field); }
  bool HasLabel(std::string_view name) const { return Has(name, ComponentKind::Label); }
  bool HasChoice(std::string_view name) const { return Has(name, ComponentKind::Choice); }
  // The component of any kind; nullptr for an unknown name.
  const Component* Find(std::string_view name) const;
  Component* Find(std::string_view name);
  ComponentKind KindOf(std::string_view name) const;  // throws for an unknown name

  // Checks a check box, or checks a radio button and unchecks the others of its group.
  // Returns whether anything changed.
  bool SetChecked(std::string_view name, bool checked);
  bool Checked(std::string_view name) const { return ChoiceNamed(name).Checked(); }

  const std::string& Text(std::string_view field) const { return Field(field).Text(); }
  bool SetText(std::string_view field, std::string_view text) { return Field(field).SetText(text); }
  bool SetCaption(std::string_view label, std::string_view caption) {
    return LabelNamed(label).SetCaption(caption);
  }
  bool Visible(std::string_view panel) const { return PanelNamed(panel).Visible(); }
  bool SetVisible(std::string_view panel, bool visible) {
    return PanelNamed(panel).SetVisible(visible);
  }

  // Makes every component, the charts, the window title and the revisions what they are in
  // `other`, a form with the same components (names and kinds). False, with nothing changed,
  // when the components differ.
  bool CopyFrom(const Form& other);

  const std::string& WindowTitle() const { return windowTitle_; }
  bool SetWindowTitle(std::string_view title);

  // The chart data of the window; its changes count in the form-wide revision.
  ChartSet& Charts() { return charts_; }
  const ChartSet& Charts() const { return charts_; }

  // Bumped by every change of any component or chart: a view that saw this number has
  // nothing to copy.
  std::uint64_t Revision() const { return revision_; }

  // In the order of the names.
  template <typename F>
  void ForEachComponent(F&& f) const {
    for (const auto& [name, entry] : components_) f(name, entry.kind, *entry.component);
  }
  template <typename F>
  void ForEachField(F&& f) const {
    ForEachOfKind<TextField>(ComponentKind::Field, f);
  }
  template <typename F>
  void ForEachLabel(F&& f) const {
    ForEachOfKind<Label>(ComponentKind::Label, f);
  }
  template <typename F>
  void ForEachMemo(F&& f) const {
    ForEachOfKind<Memo>(ComponentKind::Memo, f);
  }
  template <typename F>
  void ForEachChoice(F&& f) const {
    ForEachOfKind<Choice>(ComponentKind::Choice, f);
  }
  template <typename F>
  void ForEachPanel(F&& f) const {
    ForEachOfKind<Panel>(ComponentKind::Panel, f);
  }
  template <typename F>
  void ForEachPageControl(F&& f) const {
    ForEachOfKind<PageControl>(ComponentKind::PageControl, f);
  }

 private:
  struct Entry {
    ComponentKind kind;
    std::unique_ptr<Component> component;
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  template <typename T>
  T& Insert(std::string name, ComponentKind kind);
  Entry& Lookup(std::string_view name, ComponentKind kind) const;
  template <typename T>
  T& Get(std::string_view name, ComponentKind kind) const {
    return static_cast<T&>(*Lookup(name, kind).component);
  }
  template <typename T, typename F>
  void ForEachOfKind(ComponentKind kind, F& f) const {
    for (const auto& [name, entry] : components_) {
      if (entry.kind == kind) f(name, static_cast<const T&>(*entry.component));
    }
  }

  std::uint64_t revision_ = 0;
  std::string windowTitle_;
  // Name order for iteration, a hash index for the lookups handlers make on every recalculation.
  std::map<std::string, Entry, std::less<>> components_;
  std::unordered_map<std::string_view, Entry*, NameHash, std::equal_to<>> index_;
  ChartSet charts_;
};

}  // namespace wattora
