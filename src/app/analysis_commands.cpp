/*
 * Opens and saves analysis files for the main window. Every open path (the dialog, a named path, a
 * recent slot) first offers to save a modified analysis, then goes through LoadAnalysis into
 * OpenAnalysisBytes. That function parses and checks the document, sets the application, rebuilds
 * the table and labels, loads values while ReadingFile is set, then fills fields and titles. Saves
 * pass CanSave, then either rewrite CurrentFileName or go through a dialog to SaveUnderChosenName,
 * which asks before replacing, writes, and records the path. record.Modified and
 * record.CurrentFileName are shared: writes clear Modified only on success, and AskToSaveFirst
 * consults it before anything is discarded.
 */
#include "app/main_window.h"
#include "app/analysis_commands.h"

#include <filesystem>

#include "analysis/unit_labels.h"
#include "app/analysis_file_session.h"
#include "app/analysis_steps.h"
#include "app/input_fields.h"
#include "charts/result_charts.h"
#include "app/curve_commands.h"
#include "app/energy_presenter.h"
#include "app/recalculate.h"
#include "files/analysis_file_reader.h"
#include "files/analysis_file_writer.h"
#include "files/file_io.h"
#include "options/recent_analyses.h"
#include "session/step2_panels.h"
#include "ui/messages.h"
#include "session/screens.h"

namespace wattora {
namespace {

// The save dialog's initial name when there is neither a current file nor a project name.
constexpr std::string_view kDefaultFileName = "KRAProject.DMC";
constexpr std::string_view kAnalysisExtension = ".DMC";

bool PathExists(std::string_view path) {
  std::error_code error;
  // The error_code overload makes a failing check return false instead of throwing, so the path
  // counts as absent.
  return std::filesystem::exists(PathFromUtf8(path), error);
}

void ShowMainWindowMessage(MainWindowState& state, MessageType type, std::string_view key) {
  ShowMessage(state.ui, TextTable::MainWindow, type, key, {Button::OK});
}

// The caption the save commands leave: the application's text even without a project name.
void UpdateCaptionAfterSave(MainWindowState& state) {
  const ApplicationKind kind = state.record.Application;
  std::string title(kProgramTitle);
  // With no application the caption is the program title alone; otherwise the application's text
  // and the QNUM field follow it.
  if (kind != ApplicationKind::None) {
    title += Message(TextTable::MainWindow, kind == ApplicationKind::Pump ? "IDS_57" : "IDS_56");
    title += state.form.Text("QNUM");
  }
  state.form.SetWindowTitle(title);
}

// Asks whether to save the active, modified analysis first; false when the user cancels.
bool AskToSaveFirst(MainWindowState& state, SettingsStore& store, bool named) {
  const ApplicationKind kind = state.record.Application;
  // With nothing active or nothing changed, the open goes on without a question.
  if (kind == ApplicationKind::None || !state.record.Modified) return true;
  const bool pump = kind == ApplicationKind::Pump;
  // Opening a given path and opening through the dialog use separate message pairs.
  const std::string_view key = named ? (pump ? "IDS_11" : "IDS_12") : (pump ? "IDS_38" : "IDS_39");
  const Button answer = ShowMessage(state.ui, TextTable::MainWindow, MessageType::Confirmation, key,
                                    {Button::Yes, Button::No, Button::Cancel});
  if (answer == Button::Cancel) return false;
  // Both Yes and No let the open go on, and the current file name is cleared in either case.
  if (answer == Button::Yes) SaveAnalysis(state, store);
  state.record.CurrentFileName.clear();
  return true;
}

// Opens the file at `path`: its bytes read once, then OpenAnalysisBytes.
OpenOutcome LoadAnalysis(MainWindowState& state, std::string_view path, std::string* problem = nullptr) {
  std::string bytes;
  // An unreadable file stops here as Unreadable, before any parsing.
  if (!LoadAnalysisFileBytes(state.ui, path, bytes, problem)) return OpenOutcome::Unreadable;
  return OpenAnalysisBytes(state, bytes, path);
}

bool CanSave(MainWindowState& state, std::string_view noAnalysisKey, std::string_view incompleteKey,
             MessageType incompleteType) {
  // Checks run in order: no application, then an incomplete step 2, each with its own message,
  // then CheckSystemData decides.
  if (state.record.Application == ApplicationKind::None) {
    ShowMainWindowMessage(state, MessageType::Plain, noAnalysisKey);
    return false;
  }
  if (!StepTwoComplete(state)) {
    ShowMainWindowMessage(state, incompleteType, incompleteKey);
    return false;
  }
  return CheckSystemData(state, true);
}

// Brings the record up to date and writes it; Modified clears only when the file is
// written.
bool WriteCurrentAnalysis(MainWindowState& state, std::string_view path) {
  // These run before DocumentOfAnalysis so that the document is built from the updated record.
  RebuildTextLists(state);
  StoreFieldsToTable(state);
  if (!WriteAnalysisFile(DocumentOfAnalysis(state), path, ShortDateText())) {
    ShowFileError(state.ui);
    return false;
  }
  // A failed write leaves Modified set, so AskToSaveFirst still asks later.
  state.record.Modified = false;
  return true;
}

// Steps after the save dialog: the extension, the replace question, the write.
SaveOutcome SaveUnderChosenName(MainWindowState& state, SettingsStore& store, std::string_view chosen) {
  // Any other extension is replaced: "plan.txt" and "plan" both become "plan.DMC".
  const std::string path = WithAnalysisExtension(chosen);
  SaveOutcome outcome = SaveOutcome::Refused;
  bool write = true;
  if (PathExists(path)) {
    const std::string text = path + std::string(Message(TextTable::MainWindow, "IDS_46"));
    // Answering No leaves the outcome Refused and writes nothing; the caption is still updated
    // below.
    write = Ask(state.ui, MessageType::Warning, text, {Button::Yes, Button::No}, "IDS_46") == Button::Yes;
  }
  if (write) {
    if (WriteCurrentAnalysis(state, path)) {
      // The path joins the recent list and becomes the current file only after a successful write.
      AddToRecentList(state.options.RecentSlots, state.form, store, path);
      state.record.CurrentFileName = path;
      outcome = SaveOutcome::Saved;
    } else {
      outcome = SaveOutcome::Failed;
    }
  }
  UpdateCaptionAfterSave(state);
  return outcome;
}

bool CanSaveAs(MainWindowState& state) {
  return CanSave(state, "IDS_44", "IDS_45", MessageType::Information);
}

}  // namespace

void OpenAnalysis(MainWindowState& state, SettingsStore& mainWindowStore) {
  // The dialog opens only once the user has not cancelled the save question.
  if (!AskToSaveFirst(state, mainWindowStore, false)) return;
  FileDialogRequest request;
  request.filter = FileDialogFilter(Message(TextTable::MainWindow, "IDS_100"), false);
  request.defaultExtension = "DMC";
  const std::optional<std::string> chosen = state.ui.ChooseFileToOpen(request);
  if (!chosen) return;
  // A file that is refused or unreadable stays out of the recent list.
  if (LoadAnalysis(state, *chosen) == OpenOutcome::Loaded) {
    AddToRecentList(state.options.RecentSlots, state.form, mainWindowStore, *chosen);
  }
}

OpenOutcome OpenNamedAnalysis(MainWindowState& state, SettingsStore& mainWindowStore,
                              std::string_view path, std::string* problem) {
  if (!AskToSaveFirst(state, mainWindowStore, true)) return OpenOutcome::Refused;
  // A path that RegularFileProblem objects to stops before any read. The reason is handed back
  // only when the caller asked for it.
  if (std::string why = RegularFileProblem(path); !why.empty()) {
    ShowMainWindowMessage(state, MessageType::Error, "IDS_13");
    if (problem != nullptr) *problem = std::move(why);
    return OpenOutcome::Unreadable;
  }
  return LoadAnalysis(state, path, problem);
}

OpenOutcome OpenRecentAnalysis(MainWindowState& state, SettingsStore& mainWindowStore, int slot) {
  // Slots are numbered from 1, so slot 1 reads index 0. Slot 0 would wrap the index, but `slot <
  // 1` catches it first.
  const auto index = static_cast<std::size_t>(slot - 1);
  if (slot < 1 || index >= kRecentCount) return OpenOutcome::Unreadable;
  // A copy: the open may change the list.
  const std::string path = state.options.RecentSlots[index];
  return OpenNamedAnalysis(state, mainWindowStore, path);
}

void SaveAnalysis(MainWindowState& state, SettingsStore& mainWindowStore) {
  if (!CanSave(state, "IDS_40", "IDS_41", MessageType::Plain)) return;
  // With a current file the analysis is rewritten in place, with no dialog and no caption change.
  if (!state.record.CurrentFileName.empty()) {
    const std::string path = state.record.CurrentFileName;
    WriteCurrentAnalysis(state, path);
    return;
  }
  SaveAnalysisAs(state, mainWindowStore);
  UpdateCaptionAfterSave(state);
}

void SaveAnalysisAs(MainWindowState& state, SettingsStore& mainWindowStore) {
  if (!CanSaveAs(state)) return;
  FileDialogRequest request;
  request.filter = FileDialogFilter(Message(TextTable::MainWindow, "IDS_101"), false);
  request.defaultExtension = "DMC";
  const std::string& project = state.form.Text("QNUM1");
  // For example a project named "Plant A" with no current file suggests "Plant A.DMC".
  if (!state.record.CurrentFileName.empty()) request.initialName = state.record.CurrentFileName;
  else if (!project.empty()) request.initialName = project + std::string(kAnalysisExtension);
  else request.initialName = std::string(kDefaultFileName);
  const std::optional<std::string> chosen = state.ui.ChooseFileToSave(request);
  if (!chosen) {
    // Cancelling the dialog leaves the bare program title as the caption.
    state.form.SetWindowTitle(std::string(kProgramTitle));
    return;
  }
  SaveUnderChosenName(state, mainWindowStore, *chosen);
}

// Saves to the given path with no dialog, after the same checks as the dialog version.
SaveOutcome SaveAnalysisAs(MainWindowState& state, SettingsStore& mainWindowStore,
                           std::string_view path) {
  if (!CanSaveAs(state)) return SaveOutcome::Refused;
  return SaveUnderChosenName(state, mainWindowStore, path);
}

OpenOutcome OpenAnalysisBytes(MainWindowState& state, std::string_view bytes, std::string_view path) {
  // Between the passes the table already holds the file's values and the fields do not.
  struct ReadingFlag {
    bool& flag;
    explicit ReadingFlag(bool& f) : flag(f) { flag = true; }
    ~ReadingFlag() { flag = false; }
  } reading(state.ReadingFile);
  const AnalysisDocument document = ReadAnalysisDocument(bytes);
  // A document that fails the check is refused before the form changes.
  if (!CheckAnalysisDocument(state, document).complete) return OpenOutcome::Refused;

  Form& form = state.form;
  ShowStep2Panel(form, kSystemDataPanel);
  state.curve.CurveDefaultsPending = false;
  state.record.SetLimitedText("QNUM", document.projectName);
  form.SetText("QNUM1", form.Text("QNUM"));
  state.record.Modified = false;

  // A complete file names a fan or a pump: a cooling tower never has its units accepted.
  const bool pump = document.applicationType == kFileTypePump;
  // Any application type other than the pump type is opened as a fan.
  state.record.Application = pump ? ApplicationKind::Pump : ApplicationKind::Fan;
  // The table and unit labels are set up for the application before the load pass runs.
  RebuildParameterTable(state);
  RefreshUnitLabels(form, state.record, state.units);

  const FileReadResult load = LoadAnalysisDocument(state, document);
  // A stop during the load pass leaves the values stored so far; the fields show them.
  if (state.WindowCreated && (load.complete || load.stopped)) {
    FillFieldsFromCurrent(state, FieldGroup::All);
    StoreHeadAndPower(state);
  }
  // Cleared here, before the titles and the pump comparison; the guard clears it again on return.
  state.ReadingFile = false;
  if (!load.complete) return OpenOutcome::Refused;

  if (pump) {
    SetPumpTitles(state);
    const ComparisonSystem before = state.record.Comparison();
    state.record.RestrictComparisonToPump();
    // The comparison is shown again only when the restriction actually changed it.
    if (state.record.Comparison() != before) ShowComparison(state, state.record.Comparison());
  } else {
    SetFanTitles(state);
  }
  ShowStepsScreen(form);
  UpdateCaption(state);
  state.record.CurrentFileName = std::string(path);
  // Cleared again at the end so that the opened analysis counts as unchanged, whatever the steps
  // above set.
  state.record.Modified = false;
  return OpenOutcome::Loaded;
}

// Uses StepsWindowTitle, unlike the caption that UpdateCaptionAfterSave builds.
void UpdateCaption(MainWindowState& state) { state.form.SetWindowTitle(StepsWindowTitle(state)); }

std::string WithAnalysisExtension(std::string_view path) {
  std::filesystem::path result = PathFromUtf8(path);
  result.replace_extension(PathFromUtf8(kAnalysisExtension));
  return PathToUtf8(result);
}

}  // namespace wattora
