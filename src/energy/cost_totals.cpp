#include <array>
#include <cmath>
#include <span>
#include <string>

#include "analysis/display_memo.h"
#include "energy/costs.h"
#include "energy/result_text.h"

namespace wattora {
namespace {

struct CostGroup {
  std::array<std::string_view, 5> fields;  // an empty name ends a shorter group
  double CostValues::*total;
  std::string_view label;
};

constexpr std::array<CostGroup, 4> kCostGroups = {{
    {{"A126", "A127", "A128", "A129", "A130"}, &CostValues::DriveInitialTotal,
     "TOTAL_INI_COST_DRIVE"},
    {{"A131", "A132", "A133", "A134", "A135"}, &CostValues::ComparisonInitialTotal,
     "TOTAL_INI_COST_COMPARE"},
    {{"A136", "A137", "A138", "A139", ""}, &CostValues::DriveAnnualTotal, "TOTAL_ANU_COST_DRIVE"},
    {{"A140", "A141", "A142", "A143", ""}, &CostValues::ComparisonAnnualTotal,
     "TOTAL_ANU_COST_COMPARE"},
}};

// The cost fields and total labels, read and shown on every run.
struct CostTotalsView {
  explicit CostTotalsView(MainWindowState& state) {
    for (std::size_t g = 0; g < kCostGroups.size(); ++g) {
      for (std::size_t f = 0; f < kCostGroups[g].fields.size(); ++f) {
        const std::string_view name = kCostGroups[g].fields[f];
        if (!name.empty()) fields[g][f] = FieldNumber(state.form.Field(name));
      }
      totals[g] = ShownNumber(state.form.LabelNamed(kCostGroups[g].label));
    }
  }

  DisplaySettingsStamp stamp;
  std::string text;
  std::array<std::array<FieldNumber, 5>, kCostGroups.size()> fields;
  std::array<ShownNumber, kCostGroups.size()> totals;
};

}  // namespace

void ComputeCostTotals(MainWindowState& state) {
  CostTotalsView& view = state.handlers.Get<CostTotalsView>(state);
  view.stamp.Update(state.units);
  for (std::size_t g = 0; g < kCostGroups.size(); ++g) {
    const CostGroup& group = kCostGroups[g];
    double total = 0;
    for (std::size_t f = 0; f < group.fields.size(); ++f) {
      if (!group.fields[f].empty()) total += view.fields[g][f].Value(state.units, view.stamp);
    }
    // A total that is not a number stops here; the remaining totals keep their old values.
    if (!std::isfinite(total)) return;
    state.energy.Costs.*group.total = total;
    view.totals[g].Show(total, 0, view.stamp, view.text, [&](std::string& out) {
      AppendAmountLabelText(out, state.units, total);
    });
  }
}

}  // namespace wattora
