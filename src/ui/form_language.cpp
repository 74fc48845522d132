/*
 * Translates a form's fixed texts in two passes. A walk over all components in name order records
 * which captions, hints and combo entry lists still show their own table row. The walk only sees
 * components as const, so the new texts are written afterwards through the form's non-const
 * lookups, and each write bumps the revisions as usual.
 */
#include "ui/form_language.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wattora {
namespace {

// Whether the component shows its row's text of the section in either selectable language.
bool ShowsOwnRow(TextTable table, TextSection section, const std::string& key, const std::string& text) {
  // Both columns are tried, so a caption already put into German still matches its row when the
  // active language goes back to English.
  for (int column : {kEnglishColumn, kGermanColumn}) {
    const auto row = TranslateIn(table, section, key, column);
    if (row && *row == text) return true;
  }
  return false;
}

bool ShowsOwnRow(TextTable table, const std::string& name, const std::string& caption) {
  return ShowsOwnRow(table, TextSection::Captions, name, caption);
}

// The entries of a combo box in the active language when each shows its row
// ("<combo>.<index>") in either selectable language; nothing otherwise.
std::optional<std::vector<std::string>> TranslatedItems(TextTable table, const std::string& name,
                                                        const std::vector<std::string>& items) {
  std::vector<std::string> translated;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string key = name + "." + std::to_string(i);
    // One entry showing other text drops the whole list, so a combo box is translated all or
    // nothing.
    if (!ShowsOwnRow(table, key, items[i])) return std::nullopt;
    translated.emplace_back(*Translate(table, TextSection::Captions, key));
  }
  return translated;
}

bool HasCaption(ComponentKind kind) {
  return kind == ComponentKind::Label || kind == ComponentKind::Choice || kind == ComponentKind::Button ||
         kind == ComponentKind::MenuItem;
}

}  // namespace

void TranslateFormCaptions(Form& form, TextTable table) {
  std::vector<std::string> captions;
  std::vector<std::string> hints;
  std::vector<std::pair<std::string, std::vector<std::string>>> combos;
  form.ForEachComponent([&](const std::string& name, ComponentKind kind, const Component& component) {
    // The cast holds because every kind HasCaption accepts (Label, Choice, PushButton, MenuItem)
    // derives from Label.
    if (HasCaption(kind) && ShowsOwnRow(table, name, static_cast<const Label&>(component).Caption())) {
      captions.push_back(name);
    }
    // An empty hint is skipped, so it is never compared with a row.
    if (!component.Hint().empty() && ShowsOwnRow(table, TextSection::Hints, name, component.Hint())) {
      hints.push_back(name);
    }
    if (kind != ComponentKind::ComboBox) return;
    const auto& combo = static_cast<const ComboBox&>(component);
    if (auto items = TranslatedItems(table, name, combo.Items())) combos.emplace_back(name, std::move(*items));
  });
  for (auto& [name, items] : combos) form.Combo(name).SetItems(std::move(items));
  for (const std::string& name : captions) {
    static_cast<Label*>(form.Find(name))->SetCaption(*Translate(table, TextSection::Captions, name));
  }
  for (const std::string& name : hints) form.Find(name)->SetHint(*Translate(table, TextSection::Hints, name));
}

}  // namespace wattora
