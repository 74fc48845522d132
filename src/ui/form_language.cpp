#include "ui/form_language.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wattora {
namespace {

// The caption in the active language when the component shows its row's text in either
// selectable language.
bool ShowsOwnRow(TextTable table, const std::string& name, const std::string& caption) {
  for (int column : {kEnglishColumn, kGermanColumn}) {
    const auto text = TranslateIn(table, TextSection::Captions, name, column);
    if (text && *text == caption) return true;
  }
  return false;
}

// The entries of a combo box in the active language when each shows its row
// ("<combo>.<index>") in either selectable language; nothing otherwise.
std::optional<std::vector<std::string>> TranslatedItems(TextTable table, const std::string& name,
                                                        const std::vector<std::string>& items) {
  std::vector<std::string> translated;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string key = name + "." + std::to_string(i);
    if (!ShowsOwnRow(table, key, items[i])) return std::nullopt;
    translated.emplace_back(*Translate(table, TextSection::Captions, key));
  }
  return translated;
}

}  // namespace

void TranslateFormCaptions(Form& form, TextTable table) {
  std::vector<std::string> labels;
  std::vector<std::string> choices;
  form.ForEachLabel([&](const std::string& name, const Label& label) {
    if (ShowsOwnRow(table, name, label.Caption())) labels.push_back(name);
  });
  form.ForEachChoice([&](const std::string& name, const Choice& choice) {
    if (ShowsOwnRow(table, name, choice.Caption())) choices.push_back(name);
  });
  std::vector<std::pair<std::string, std::vector<std::string>>> combos;
  form.ForEachComponent([&](const std::string& name, ComponentKind kind, const Component& component) {
    if (kind != ComponentKind::ComboBox) return;
    const auto& combo = static_cast<const ComboBox&>(component);
    if (auto items = TranslatedItems(table, name, combo.Items())) combos.emplace_back(name, std::move(*items));
  });
  for (auto& [name, items] : combos) form.Combo(name).SetItems(std::move(items));
  for (const std::string& name : labels) {
    form.LabelNamed(name).SetCaption(*Translate(table, TextSection::Captions, name));
  }
  for (const std::string& name : choices) {
    form.ChoiceNamed(name).SetCaption(*Translate(table, TextSection::Captions, name));
  }
}

}  // namespace wattora
