#pragma once
// The drive against every conventional system of the analysis, with the lifetime economics
// of the analysis (or the program's defaults when it has none of its own).

#include <string>
#include <string_view>
#include <vector>

#include "energy/economics.h"
#include "options/economics_entry.h"
#include "report/Rep2.h"
#include "session/main_window_state.h"

namespace wattora {

// The economics the analysis is computed with: its own, else the program options' defaults.
const EconomicsSettings& EconomicsOf(const MainWindowState& state);

// Every system of the application from the results and cost totals of the last
// recalculation; the checked comparison choice is the selected one. Its figures are those
// the savings page shows after the step change.
SystemsComparison CompareAllSystems(const MainWindowState& state);

// The translated name of a system, as the comparison panel shows it.
std::string BaselineCaption(const MainWindowState& state, BaselineSystem system);

}  // namespace wattora

namespace wattora {

// The economics inputs of the "Compare All Systems" window: the field of each setting. Their
// rules are those of options/economics_entry.h.
struct EconomicsField {
  EconomicsKey Key;
  std::string_view Name;
};
inline constexpr EconomicsField kEconomicsFields[] = {{EconomicsKey::Years, "ECOYEARS"},
                                                      {EconomicsKey::Discount, "ECODISCOUNT"},
                                                      {EconomicsKey::Escalation, "ECOESCALATION"},
                                                      {EconomicsKey::Co2, "ECOCO2"}};

// The field text of a setting in the number notation.
std::string EconomicsFieldText(const MainWindowState& state, EconomicsKey key);
// Leaving a field: its number, clamped to the setting's limits with a beep (whole years),
// becomes part of the analysis's own economics, which are then modified; returns the text
// the field shows now.
std::string LeaveEconomicsField(MainWindowState& state, EconomicsKey key, std::string_view text);

// The comparison as the window's table shows it, one row for the drive and one per system, in
// the display notation; columns: system, annual kWh, annual energy cost, kWh savings, energy
// cost savings, payback years, net present value, internal rate in %, CO2 savings in tonnes a
// year and over the lifetime ("-" where there is no figure). The drive's row has the first
// three only.
inline constexpr std::size_t kComparisonColumns = 10;
struct ComparisonRow {
  std::vector<std::string> Cells;
  bool Drive = false;
  bool Selected = false;
  double AnnualEnergyCost = 0;  // for the bar chart
};
std::vector<ComparisonRow> ComparisonRows(const MainWindowState& state,
                                          const SystemsComparison& comparison);

// The column captions of the table, in the active language.
std::vector<std::string> ComparisonHeaders();

// The report's page "Comparison of All Systems": the window's rows, the economics they are
// computed with, and the caption of the chart.
AllSystemsPage AllSystemsPageOf(const MainWindowState& state);

}  // namespace wattora
