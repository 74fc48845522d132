#include "ui/form_language.h"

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
  for (const std::string& name : labels) {
    form.LabelNamed(name).SetCaption(*Translate(table, TextSection::Captions, name));
  }
  for (const std::string& name : choices) {
    form.ChoiceNamed(name).SetCaption(*Translate(table, TextSection::Captions, name));
  }
}

}  // namespace wattora
