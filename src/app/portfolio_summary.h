#pragma once
// "Portfolio Summary...": one summary over many analysis files, chosen as files or folders,
// written as CSV, XLSX or JSON and opened in the desktop's program for it. What the dialog
// offers, which file kind a name asks for, what the progress window says and what is written
// or said at the end are decided here; the windows only draw and forward.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/batch/portfolio.h"
#include "app/batch/portfolio_output.h"
#include "app/main_window.h"
#include "ui/user_interface.h"

namespace wattora {

// The help topic of the dialog.
inline constexpr std::string_view kPortfolioHelpTopic = "Portfolio_Summary";

// The kind of summary a file name asks for by its ending (".csv", ".xlsx", ".json", in any
// letter case; blanks around the name do not count); nothing for another ending.
std::optional<PortfolioFormat> PortfolioFormatOf(std::string_view path);

// The summary file for a name as typed or chosen: a known ending stays, any other name gets
// ".csv" added. Blanks around the name are dropped; an empty name stays empty.
std::string PortfolioOutputPath(std::string_view path);

// Adds chosen files or folders to those already chosen, in order, each path once.
void AddPortfolioInputs(std::vector<std::string>& inputs, std::span<const std::string> added);

// OK is offered once something is chosen to sum up and a summary file is named.
bool PortfolioChoicesComplete(const PortfolioChoices& choices);

// The progress window's line: "3 of 12 files".
std::string PortfolioProgressText(int done, int total);

// The dialog's request in the active language.
PortfolioDialogRequest PortfolioDialogRequestFor();

enum class PortfolioRunOutcome {
  Written,       // the summary file holds every row
  NothingFound,  // the choices hold no analysis file: nothing written
  Cancelled,     // the user cancelled: nothing written, nothing of the user's removed
  NotWritten,    // the summary could not be saved: what was at the path is still there
};

struct PortfolioRunResult {
  PortfolioRunOutcome outcome = PortfolioRunOutcome::NothingFound;
  int files = 0;   // rows computed
  int failed = 0;  // of them, rows with an error
  std::string output;
};

// Computes every analysis file of the choices with the progress window (each file one step)
// and saves the summary, unless cancelled. Shows no message.
PortfolioRunResult RunPortfolioSummary(UserInterface& ui, const PortfolioChoices& choices,
                                       const PortfolioSettings& settings);

// The command of the File menu's item: the dialog, the run, a message for what went wrong and
// the summary handed to the desktop's program for it. The analysis in the window is not touched.
void PortfolioSummaryCommand(MainWindow& window);

}  // namespace wattora
