/*
 * Implements the scripted port: each dialog, message box or file dialog takes its answer from the
 * front of its own queue, or a fixed default when that queue is empty, and records what it was
 * asked so tests can read it back. Program dialogs and desktop services append a text line to
 * `requests_` through `Record`; message boxes, file dialogs, mail drafts, measured-data and
 * portfolio requests go to their own vectors. `Clear` resets only the message and file queues and
 * records, the request texts, portfolio dialogs, progress texts and beep count.
 */
#include "ui/scripted_user_interface.h"

#include <mutex>

namespace wattora {

Button ScriptedUserInterface::ShowMessage(const MessageRequest& request) {
  messages_.push_back(request);
  if (!answers_.empty()) {
    Button answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  // With nothing queued the default button answers, the first of the request, or OK when the
  // request lists no buttons.
  return request.buttons.empty() ? Button::OK : request.buttons.front();
}

// Open and save dialogs draw from the one `fileChoices_` queue in call order; a queued nullopt and
// an empty queue both read as a cancelled dialog.
std::optional<std::string> ScriptedUserInterface::NextFileChoice(const FileDialogRequest& request) {
  fileDialogs_.push_back(request);
  if (fileChoices_.empty()) return std::nullopt;
  auto choice = std::move(fileChoices_.front());
  fileChoices_.pop_front();
  return choice;
}

std::optional<std::string> ScriptedUserInterface::ChooseFileToOpen(const FileDialogRequest& request) {
  return NextFileChoice(request);
}

std::optional<std::string> ScriptedUserInterface::ChooseFileToSave(const FileDialogRequest& request) {
  return NextFileChoice(request);
}

namespace {

// Pops the front of a queue, or gives `fallback` when it is empty; for the optional queues the
// fallback nullopt makes an empty queue act like a queued cancel.
template <typename T>
T Next(std::deque<T>& queue, T fallback) {
  if (queue.empty()) return fallback;
  T next = queue.front();
  queue.pop_front();
  return next;
}

}  // namespace

ApplicationChoice ScriptedUserInterface::ChooseApplication() {
  Record("application selection");
  return Next(applicationChoices_, ApplicationChoice::Closed);
}

SetupOverviewResult ScriptedUserInterface::ShowSetupOverview(SetupOverviewContent&) {
  Record("setup overview");
  return Next(overviewResults_, SetupOverviewResult::Continue);
}

bool ScriptedUserInterface::ShowProgramSetup(int page) {
  Record("program setup " + std::to_string(page));
  return Next(setupResults_, false);
}

void ScriptedUserInterface::ShowExportDialog(const std::function<void(const ExportChoice&)>& proceed) {
  Record("export dialog");
  // Only a queued choice calls `proceed`, as "&Proceed" would; nullopt leaves the dialog as if
  // cancelled.
  const std::optional<ExportChoice> choice = Next(exportChoices_, std::optional<ExportChoice>());
  if (choice) proceed(*choice);
}

void ScriptedUserInterface::ShowMailDialog(MailDraft& draft, const std::function<void(MailDraft&)>& createMail) {
  Record("mail dialog");
  // The status is cleared before the snapshot, so MailDraftsShown holds each draft with an empty
  // status; MailDraftsLeft is appended even when the answer goes back.
  draft.status.clear();
  mailDraftsShown_.push_back(draft);
  const std::optional<MailAnswer> answer = Next(mailAnswers_, std::optional<MailAnswer>());
  if (answer) {
    if (answer->to) draft.to = *answer->to;
    if (answer->subject) draft.subject = *answer->subject;
    if (answer->message) draft.message = *answer->message;
    createMail(draft);
  }
  mailDraftsLeft_.push_back(draft);
}

std::optional<MeasuredDataChoices> ScriptedUserInterface::ShowMeasuredDataDialog(
    const MeasuredDataDialogRequest& request) {
  Record("measured data dialog");
  measuredDataDialogs_.push_back(request);
  const std::optional<MeasuredDataChoices> choices = Next(measuredDataChoices_, std::optional<MeasuredDataChoices>());
  if (!choices) return std::nullopt;
  // The preview is stored before its validity is checked, so tests see what an invalid file
  // showed; an invalid preview cancels, as OK would not be offered.
  measuredDataPreviews_.push_back(request.preview(*choices));
  if (!measuredDataPreviews_.back().valid) return std::nullopt;
  return choices;
}

std::optional<PortfolioChoices> ScriptedUserInterface::ShowPortfolioDialog(const PortfolioDialogRequest& request) {
  Record("portfolio dialog");
  portfolioDialogs_.push_back(request);
  return Next(portfolioChoices_, std::optional<PortfolioChoices>());
}

bool ScriptedUserInterface::RunWithProgress(const ProgressTask& task) {
  Record("progress " + task.title);
  // The default -1 never equals `done`, which starts at 0 and only grows, so nothing cancels; 0
  // cancels before the work starts. With 2 queued, the second step sets `cancel` and the call
  // returns false.
  const int cancelAfter = Next(progressCancels_, -1);
  std::atomic<bool> cancel{cancelAfter == 0};
  std::mutex guard;
  int done = 0;
  // The line for zero steps is recorded before any work, then one line per finished step.
  if (task.text) progressTexts_.push_back(task.text(0));
  if (task.work) {
    task.work(cancel, [&] {
      // `stepDone` may be called from any thread, so `done` and `progressTexts_` are changed under
      // the lock.
      const std::lock_guard lock(guard);
      ++done;
      if (task.text) progressTexts_.push_back(task.text(done));
      if (done == cancelAfter) cancel = true;
    });
  }
  return !cancel;
}

bool ScriptedUserInterface::PrintChart(std::string_view chartName) {
  // Without a queued result the print dialog counts as confirmed.
  const bool confirmed = Next(printResults_, true);
  Record(confirmed ? "print " + std::string(chartName) : std::string("print dialog cancelled"));
  return confirmed;
}

void ScriptedUserInterface::Clear() {
  answers_.clear();
  fileChoices_.clear();
  messages_.clear();
  fileDialogs_.clear();
  requests_.clear();
  portfolioDialogs_.clear();
  progressTexts_.clear();
  beeps_ = 0;
}

}  // namespace wattora
