// With the German language, the captions the analysis writes at run time are German: no label
// or choice of a fan or a pump analysis, no chart title or series and no entry of the payback
// range shows an English text that the main window's table translates.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/cli/calc_command.h"
#include "charts/chart_names.h"
#include "ui/scripted_user_interface.h"
#include "ui/translation_table.h"

namespace wattora {
namespace {

// English texts of the main window's table whose German differs, with that German.
std::map<std::string, std::string> TranslatedEnglish() {
  std::map<std::string, std::string> texts;
  for (const TranslationRow& row : TableRows(TextTable::MainWindow)) {
    if (row.section != TextSection::Captions && row.section != TextSection::Strings) continue;
    const std::string& english = row.cells[kEnglishColumn];
    const std::string& german = row.cells[kGermanColumn];
    if (!german.empty() && german != english) texts.emplace(english, german);
  }
  return texts;
}

TEST(GermanCaptions, AFanAndAPumpAnalysisShowNoTranslatedEnglishCaption) {
  const std::map<std::string, std::string> english = TranslatedEnglish();
  struct Case {
    ApplicationKind kind;
    std::vector<std::pair<std::string, std::string>> inputs;
    const char* curveGraph;
  };
  const Case cases[] = {
      {ApplicationKind::Fan,
       {{"A104", "0,1"}, {"A105", "50"}, {"A122", "50"}, {"A125", "50"}, {"A109", "15000"}, {"A120", "4,5"}},
       "Ventilator-/Regelkennlinie"},
      {ApplicationKind::Pump,
       {{"A104", "0,1"}, {"A105", "50"}, {"A122", "50"}, {"A125", "50"}, {"A109", "15000"},
        {"A120", "40"}, {"A121", "8"}, {"A123", "4"}},
       "Pumpen-/Regelkennlinie"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.curveGraph);
    ScriptedUserInterface ui;
    MainWindow state(ui);
    CalcRequest request;
    // German with its own notation, as a German engineer sets it up.
    request.options = {{"LANGUAGE", "1"}, {"NTU", "2"}};
    request.newKind = c.kind;
    for (const auto& [field, text] : c.inputs) request.actions.push_back({CalcAction::Kind::Set, field, text});
    std::string problem;
    ASSERT_EQ(ExecuteCalcRequest(request, state, problem), CalcOutcome::Completed) << problem;

    int checked = 0;
    auto expectGerman = [&](const std::string& name, const std::string& caption) {
      ++checked;
      const auto found = english.find(caption);
      EXPECT_TRUE(found == english.end()) << name << " shows \"" << caption << "\", not \""
                                          << (found == english.end() ? "" : found->second) << "\"";
    };
    // Hidden labels hold English words that the program looks up in the active language when it
    // copies them; only what can be seen counts.
    state.form.ForEachLabel([&](const std::string& name, const Label& label) {
      if (label.Visible()) expectGerman(name, label.Caption());
    });
    state.form.ForEachChoice([&](const std::string& name, const Choice& choice) {
      if (choice.Visible()) expectGerman(name, choice.Caption());
    });
    // The charts: titles, axis titles and series titles.
    state.charts.ForEach([&](const std::string& name, const Chart& chart) {
      for (const std::string* title : {&chart.Title, &chart.Bottom.Title, &chart.Left.Title}) {
        expectGerman(name, *title);
      }
      for (const auto& [series, data] : chart.Series) expectGerman(name + "." + series, data.Title());
    });
    EXPECT_GT(checked, 150);
    EXPECT_EQ(state.form.Combo("YearsCombo").Items().back(), "5 Jahre");
    EXPECT_EQ(state.charts.Named(kPaybackChart).Bottom.Title, "Jahre");
    EXPECT_EQ(state.form.LabelNamed("A101_UNIT").Caption(), "Stunden");
    EXPECT_EQ(state.form.LabelNamed("A103_UNIT").Caption(), "Wochen");
    EXPECT_EQ(state.form.ChoiceNamed("G2").Caption(), c.curveGraph);
    // 24 × 7 × 52 hours count as the 8,760 of a year.
    EXPECT_EQ(state.form.LabelNamed("TOTHOURS").Caption(), "8.760 Std.");
  }
  SetActiveLanguage(0);
}

}  // namespace
}  // namespace wattora
