#pragma once
// The default fan analysis of the benchmarks that work on the form model: a new fan analysis
// with the step-2 defaults typed in, recalculated once.

#include <utility>

#include "app/analysis_steps.h"
#include "app/main_window.h"
#include "app/recalculate.h"

inline void StartDefaultFanAnalysis(wattora::MainWindow& state) {
  wattora::CreateMainWindow(state);
  state.options.ShowIntroduction = false;
  wattora::StartAnalysis(state, wattora::ApplicationKind::Fan);
  for (auto [field, text] : {std::pair{"A104", "0.100"}, {"A105", "50.0"}, {"A122", "50.0"},
                             {"A125", "50.0"}, {"A109", "15,000"}}) {
    state.form.SetText(field, text);
  }
  wattora::Recalculate(state);
}
