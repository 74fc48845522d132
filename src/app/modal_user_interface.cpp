/*
 * Wraps an inner user interface so that every dialog call runs inside a Scope that counts how
 * deeply dialogs are nested. Only the outermost Scope runs MainWindowDeactivated before the inner
 * call and MainWindowActivated after it. Dialogs opened from inside another dialog therefore do
 * not store or rebind the fields again. With no state set, the scopes only count.
 */
#include "app/modal_user_interface.h"

#include "charts/chart_names.h"
#include "charts/result_charts.h"
#include "session/field_binding.h"
#include "ui/fatal.h"

namespace wattora {
namespace {

constexpr int kFiveYears = 4;  // the fifth entry of YearsCombo

}  // namespace

// Stores the field texts into the parameter table before a dialog opens. This happens only once
// the window is created and not while a file is being read.
void MainWindowDeactivated(MainWindowState& state) {
  // A fatal message ends the program: nothing is stored.
  if (state.WindowCreated && !state.ReadingFile && !FatalErrorInProgress()) StoreFieldsToTable(state);
}

// Rebinds the input fields after the dialog and resets the years choice to five years.
void MainWindowActivated(MainWindowState& state) {
  if (!state.WindowCreated || FatalErrorInProgress()) return;
  BindInputFields(state);
  // The chart follows the choice, so that the two never disagree.
  YearsComboChange(state, kFiveYears);
}

// outermost_ is taken before the increment, so it is true only for a Scope opened at depth 0.
ModalUserInterface::Scope::Scope(ModalUserInterface& port) : port_(port), outermost_(port.depth_ == 0) {
  ++port_.depth_;
  if (outermost_ && port_.state_ != nullptr) MainWindowDeactivated(*port_.state_);
}

// The destructor also runs when the inner call throws, so the depth is restored and the activated
// handlers run in that case too. The depth is already back to 0 when they run.
ModalUserInterface::Scope::~Scope() {
  --port_.depth_;
  if (outermost_ && port_.state_ != nullptr) MainWindowActivated(*port_.state_);
}

Button ModalUserInterface::ShowMessage(const MessageRequest& request) {
  // Every forwarding method below follows this pattern: the scope lives until the inner call
  // returns.
  Scope scope(*this);
  return inner_.ShowMessage(request);
}

std::optional<std::string> ModalUserInterface::ChooseFileToOpen(const FileDialogRequest& request) {
  Scope scope(*this);
  return inner_.ChooseFileToOpen(request);
}

std::optional<std::string> ModalUserInterface::ChooseFileToSave(const FileDialogRequest& request) {
  Scope scope(*this);
  return inner_.ChooseFileToSave(request);
}

ApplicationChoice ModalUserInterface::ChooseApplication() {
  Scope scope(*this);
  return inner_.ChooseApplication();
}

SetupOverviewResult ModalUserInterface::ShowSetupOverview(SetupOverviewContent& content) {
  Scope scope(*this);
  return inner_.ShowSetupOverview(content);
}

bool ModalUserInterface::ShowProgramSetup(int page) {
  Scope scope(*this);
  return inner_.ShowProgramSetup(page);
}

bool ModalUserInterface::PrintChart(std::string_view chartName) {
  Scope scope(*this);
  return inner_.PrintChart(chartName);
}

void ModalUserInterface::ShowAbout() {
  Scope scope(*this);
  inner_.ShowAbout();
}

void ModalUserInterface::ShowSystemsComparison(const std::function<void()>& show) {
  Scope scope(*this);
  inner_.ShowSystemsComparison(show);
}

void ModalUserInterface::ShowExportDialog(const std::function<void(const ExportChoice&)>& proceed) {
  Scope scope(*this);
  inner_.ShowExportDialog(proceed);
}

void ModalUserInterface::ShowMailDialog(MailDraft& draft, const std::function<void(MailDraft&)>& createMail) {
  Scope scope(*this);
  inner_.ShowMailDialog(draft, createMail);
}

std::optional<MeasuredDataChoices> ModalUserInterface::ShowMeasuredDataDialog(
    const MeasuredDataDialogRequest& request) {
  Scope scope(*this);
  return inner_.ShowMeasuredDataDialog(request);
}

std::optional<PortfolioChoices> ModalUserInterface::ShowPortfolioDialog(const PortfolioDialogRequest& request) {
  Scope scope(*this);
  return inner_.ShowPortfolioDialog(request);
}

bool ModalUserInterface::RunWithProgress(const ProgressTask& task) {
  Scope scope(*this);
  return inner_.RunWithProgress(task);
}

void ModalUserInterface::RunModal(const std::function<void()>& window) {
  Scope scope(*this);
  inner_.RunModal(window);
}

}  // namespace wattora
