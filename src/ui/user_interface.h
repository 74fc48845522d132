#pragma once
// The one port through which core handlers reach the user: message boxes, the beep, the
// standard dialogs, the program's own dialogs and the desktop's services. The desktop
// program implements it with Qt, the command-line program answers from its options, tests
// script it.

#include <atomic>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/chart_model.h"

namespace wattora {

enum class MessageType { Information, Confirmation, Warning, Error, Plain };

enum class Button { OK, Cancel, Yes, No, Abort, Retry, Ignore, All, NoToAll, YesToAll };

std::string_view MessageTypeName(MessageType type);  // "information", ...
std::string_view ButtonName(Button button);          // "OK", "Yes", ...

struct MessageRequest {
  MessageType type = MessageType::Information;
  std::string text;
  std::vector<Button> buttons;  // in the order shown; the first is the default
  std::string key;              // "IDS_22", or empty for a fixed text
  // The box's title and the captions of its buttons (in the order of `buttons`), in the
  // active language.
  std::string title;
  std::vector<std::string> buttonCaptions;
};

struct FileDialogRequest {
  std::string title;
  std::string filter;       // e.g. "Analysis files (*.DMC *.RUX)"
  std::string defaultExtension;
  std::string initialName;  // a file name, or the folder the dialog starts in
};

// A filter of the message tables ("Name (*.A;*.B)|*.A;*.B|", several one after the other) in
// the form of FileDialogRequest::filter: "Name (*.A *.B)", several joined by ";;". With
// `addLowerCase` the lower-case patterns follow the given ones where they differ, for folders
// whose file names are case-sensitive: "PDF Files (*.PDF *.pdf)". A text without a "|" is
// taken as it is.
std::string FileDialogFilter(std::string_view table, bool addLowerCase);

// The application selection dialog shown by "New Analysis" on the main menu.
enum class ApplicationChoice { Closed, Fan, Pump };

// The program setup overview: what it shows and how it was closed.
struct SetupOverviewContent {
  std::string CurrencySymbol;
  std::string PowerUnits;
  std::string FanPressureUnits;
  std::string FanFlowUnits;
  std::string PumpPressureUnits;
  std::string PumpFlowUnits;
  bool ShowBeforeNewAnalysis = true;  // "Show this overview before start of a new analysis."
};
enum class SetupOverviewResult { Continue, ChangeSetup, Cancelled };

// The report's export dialog: the output kind of the chosen format (2 PDF, 4 RTF, 6 XLS,
// 8 XLSX) and its "Export Options" box.
struct ExportChoice {
  int kind = 2;
  bool exportOptions = false;
};

// The report's e-mail dialog: its fields and status text.
struct MailDraft {
  std::string to;
  std::string subject;
  std::string message;
  std::string status;
};

// The measured-data import dialog: what the user chose in it ...
struct MeasuredDataChoices {
  std::string path;
  int column = 0;  // 0: the automatic choice; else the column's number, from 1
  bool valuesAreFlows = false;
  bool setOperatingTime = false;

  friend bool operator==(const MeasuredDataChoices&, const MeasuredDataChoices&) = default;
};

// ... and what it shows for that choice, in the active language.
struct MeasuredDataPreview {
  std::vector<std::string> columns;  // the column list's entries, the automatic choice first
  std::string flowCaption;           // the flow choice, naming the analysis's flow unit
  Chart chart;                       // the shares, drawn as the duty-cycle chart draws them
  std::vector<std::string> figures;  // what the file gave, a line each; or why it gave nothing
  bool valid = false;                // the file gives a duty cycle: OK is offered
  bool timed = false;                // it has times: the operating-time option is offered
  std::string operatingTime;         // what that option sets
};

struct MeasuredDataDialogRequest {
  FileDialogRequest browse;  // the file dialog of the dialog's browse button
  std::string helpTopic;
  std::function<MeasuredDataPreview(const MeasuredDataChoices&)> preview;
};

// The portfolio summary dialog: the analysis files and folders chosen, in the order they were
// added, and the summary file to write.
struct PortfolioChoices {
  std::vector<std::string> inputs;
  std::string output;

  friend bool operator==(const PortfolioChoices&, const PortfolioChoices&) = default;
};

struct PortfolioDialogRequest {
  FileDialogRequest files;   // the open dialog of "Add Files..." (several files at once)
  FileDialogRequest folder;  // the folder dialog of "Add Folder..." (its title)
  FileDialogRequest output;  // the save dialog of the summary file
  std::string helpTopic;
  // The output file as the summary will be written (a name without a known ending gets one).
  std::function<std::string(const std::string&)> outputPath;
};

// A long piece of work shown with a progress window that has a Cancel button.
struct ProgressTask {
  std::string title;
  std::string cancelCaption;
  int steps = 0;
  std::function<std::string(int done)> text;  // the line shown after `done` steps
  // Runs away from the window (on a worker thread): calls `stepDone` after each step (from any
  // thread) and stops early once `cancel` is true.
  std::function<void(const std::atomic<bool>& cancel, const std::function<void()>& stepDone)> work;
};

class UserInterface {
 public:
  virtual ~UserInterface() = default;
  // Shows a modal message box and returns the button pressed.
  virtual Button ShowMessage(const MessageRequest& request) = 0;
  virtual void Beep() = 0;
  // Standard file dialogs; nullopt when the user cancels.
  virtual std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) = 0;

  // The program's own dialogs. Without a desktop they close at once.
  virtual ApplicationChoice ChooseApplication() { return ApplicationChoice::Closed; }
  // Shows the overview; the check box's state comes back in `content`.
  virtual SetupOverviewResult ShowSetupOverview(SetupOverviewContent& content) {
    (void)content;
    return SetupOverviewResult::Continue;
  }
  // The program setup dialog opened on a page (0: "1: Preferences", 1: "2: Report Layout");
  // true when the user saved.
  virtual bool ShowProgramSetup(int page) {
    (void)page;
    return false;
  }
  virtual void ShowAbout() {}
  // The export dialog: "&Proceed" runs `proceed` with the selected choice while the dialog is
  // open, then closes it; "&Cancel" closes it.
  virtual void ShowExportDialog(const std::function<void(const ExportChoice&)>& proceed) { (void)proceed; }
  // The e-mail dialog over `draft`: "Create e-mail" runs `createMail` with the fields as the
  // user left them, then closes the dialog; "&Go Back" closes it.
  virtual void ShowMailDialog(MailDraft& draft, const std::function<void(MailDraft&)>& createMail) {
    (void)draft;
    (void)createMail;
  }
  // The measured-data import dialog: the choices OK was pressed with (only offered while the
  // preview of those choices is valid); nullopt when cancelled.
  virtual std::optional<MeasuredDataChoices> ShowMeasuredDataDialog(const MeasuredDataDialogRequest& request) {
    (void)request;
    return std::nullopt;
  }
  // The portfolio summary dialog: the choices OK was pressed with; nullopt when cancelled.
  virtual std::optional<PortfolioChoices> ShowPortfolioDialog(const PortfolioDialogRequest& request) {
    (void)request;
    return std::nullopt;
  }
  // Runs `task.work` while the progress window shows; false when the user cancelled. A port
  // without windows runs it to the end.
  virtual bool RunWithProgress(const ProgressTask& task);
  // Runs a modal window that another port shows (the report preview, the print dialog), so
  // that the main window sees it like any dialog of this port.
  virtual void RunModal(const std::function<void()>& window) { window(); }
  // The comparison of every conventional system: `show` runs the window. A port without
  // windows opens none.
  virtual void ShowSystemsComparison(const std::function<void()>& show) { (void)show; }

  // The desktop's services.
  virtual void ShowHelpTopic(std::string_view topic) { (void)topic; }
  // Starts the desktop's calculator; false when there is none.
  virtual bool StartCalculator() { return false; }
  virtual void OpenWebAddress(std::string_view address) { (void)address; }
  // Opens a file in the desktop's program for its kind; false when that could not be started.
  virtual bool OpenDocument(std::string_view path) {
    (void)path;
    return false;
  }

  // Printing one chart of the form: whether the system has a current printer, and the print
  // dialog followed by the chart on a whole page (false when cancelled or nothing printed).
  virtual bool HasDefaultPrinter() { return false; }
  virtual bool PrintChart(std::string_view chartName) {
    (void)chartName;
    return false;
  }
};

// A message box with the given buttons, its title and button captions in the active language.
Button Ask(UserInterface& ui, MessageType type, std::string_view text,
           std::initializer_list<Button> buttons, std::string_view key = {});

}  // namespace wattora
