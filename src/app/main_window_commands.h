#pragma once
// The main window's own commands: start-up, new analysis, closing an analysis, the
// introduction screen, program setup, help, the desktop's calculator and web site, and the
// close sequence of the program.

#include <string>
#include <string_view>

#include "analysis/application_kind.h"
#include "app/main_window.h"
#include "ui/messages.h"

namespace wattora {

// The addresses behind "Visit our website" and the contact link.
inline constexpr std::string_view kWebsiteAddress = "https://www.wattora.example/";
inline constexpr std::string_view kContactAddress = "https://www.wattora.example/contact";
// The check box "Show introduction screen" of the introduction screen.
inline constexpr std::string_view kIntroductionCheckBox = "ShowIntroCheck";

// Adds the buttons, menu items and the introduction check box to the form.
void AddMainWindowCommands(Form& form);

// Shows the main menu: project bar and main menu visible, step pages, graph pages and
// introduction hidden, the program's title.
void ShowMainMenu(MainWindowState& state);

// "Main window shown", once the options are loaded: the main menu, the first-start mark,
// the recent list, the offer of a recovery file and the file named on the command line
// (empty: none). Returns whether the first-run question is due (the caller asks it about a
// second later with FirstRunQuestion).
bool MainWindowShown(MainWindow& window, std::string_view commandLineFile);
void FirstRunQuestion(MainWindow& window);

// After start-up and after every event: tells of settings set aside when a store was opened,
// and of writes the stores could not keep (the options' store each time, the main window's own
// values once a session).
void TellSettingsTrouble(MainWindow& window);

// "New Analysis": the application selection on the main menu, Close analysis elsewhere.
void NewAnalysisCommand(MainWindow& window);
// Start analysis (fan or pump): the save question, the setup overview, the new analysis.
void StartAnalysisCommand(MainWindow& window, ApplicationKind kind);
// Close analysis: the save question, then the main menu.
void CloseAnalysis(MainWindow& window);
// "&Cancel Analysis" and "&Continue to Step 1." of the introduction screen.
void CancelAnalysisCommand(MainWindow& window);
void ContinueToStep1Command(MainWindow& window);
// Program setup (page 0) and "&Edit Report" (page 1); afterwards the introduction check box
// and the unit labels follow the options.
void ProgramSetupCommand(MainWindow& window, int page);
// "Calculator": the desktop's calculator, or a message that there is none.
void CalculatorCommand(MainWindow& window);

// The close sequence: the save question and "Exit Program?". True when the program may end.
bool MayCloseProgram(MainWindow& window);

}  // namespace wattora
