#pragma once
// A main window on the report step of an example analysis, with the report filled from it.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/analysis_steps.h"
#include "app/cli/cli_actions.h"
#include "app/analysis_commands.h"
#include "files/file_io.h"
#include "options/memory_settings_store.h"
#include "report/Rep2.h"
#include "report/report_design.h"
#include "test_support.h"

namespace wattora::testing {

inline constexpr int kReportStep = 5;

// The folder of the example analyses: the test command names it, the build knows it too.
inline std::string ExamplePath(std::string_view file) {
  const char* dir = std::getenv("WATTORA_EXAMPLES_DIR");
  const std::string folder = dir != nullptr && *dir != '\0' ? dir : WATTORA_SOURCE_EXAMPLES;
  return PathToUtf8(PathFromUtf8(folder) / PathFromUtf8(file));
}

struct ReportWindow : TestWindow {
  MemorySettingsStore store;

  explicit ReportWindow(std::string_view example = "fan_office_tower.DMC") {
    state.options.ShowIntroduction = false;
    EXPECT_EQ(OpenNamedAnalysis(state, store, ExamplePath(example)), OpenOutcome::Loaded);
  }

  // Types into a field and leaves it, as a user does.
  void Set(std::string_view field, std::string_view text) {
    EXPECT_EQ(SetComponentText(state, field, text), "") << field;
  }

  // The step change to the report step; it must complete.
  void ToReportStep() {
    TabClick(state, kReportStep);
    ASSERT_FALSE(state.StepChangeBusy);
    ASSERT_FALSE(state.CalcError);
    ASSERT_EQ(state.form.Pages("CalcPanel").ActivePage(), kReportStep);
  }

  ReportModel Filled(ReportKind lastExport = ReportKind::Preview, std::string_view date = "12/11/26") {
    ReportModel report = CreateReport();
    FillReportTop(report, state, date);
    PrepareReportBody(report, state);
    FillReport(report, state, lastExport);
    return report;
  }

  std::string Label(std::string_view name) const { return state.form.LabelNamed(name).Caption(); }
};

}  // namespace wattora::testing
