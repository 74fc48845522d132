#pragma once
// The power, energy and cost calculations of an analysis run against its form: each reads
// its inputs, calls the calculation and shows what came out on the labels of the energy
// calculations, duty cycle, costs and savings pages.

#include <optional>

#include "analysis/analysis_record.h"
#include "session/main_window_state.h"
#include "ui/form.h"

namespace wattora {

// Hours and shares into state.energy.Duty, the duty total in black or red, the operating
// hours and the operating-time table. A share or operating time that is no whole number sets
// the calculation error.
void ComputeDutyCycle(MainWindowState& state);
// ComputeDutyCycle and the duty-cycle charts.
void RefreshDutyCycle(MainWindowState& state);

// The flow loop alone on the form's inputs (the shaft power in HP goes into the curve model
// too), and the message, page change or check note of a failure.
void ComputePowerAtFlow(MainWindowState& state);
// The flow loop, the annual energy, the drive's limit marks and its step-5 table as one
// protected unit. True when the unit completed, so that the drive charts are drawn next.
bool ComputePowerAndEnergy(MainWindowState& state);

// The four cost totals; a total that is not a number is not shown, nor those after it.
void ComputeCostTotals(MainWindowState& state);

// The comparison display of R1, R2, R4 and R5 (a click on the radio button).
void ComparisonClick(MainWindowState& state, ComparisonSystem system);
// ComparisonClick and the comparison charts.
void ShowComparison(MainWindowState& state, ComparisonSystem system);
// The first checked of R1, R2, R4 and R5; none when no comparison is chosen.
std::optional<ComparisonSystem> CheckedComparison(const Form& form);

// The comparison display of the checked system, the cost figures of the savings page,
// savings and payback.
void ShowSavingsAndPayback(MainWindowState& state);
// ShowSavingsAndPayback and the comparison and payback charts.
void ShowSavingsAndPaybackCharts(MainWindowState& state);

void RebuildTextLists(MainWindowState& state);

}  // namespace wattora
