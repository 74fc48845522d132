#pragma once
// A user-interface port that answers from a queue and records everything it was asked.
// With an empty queue a message box is answered with its first button. Used by the tests
// and by the command-line program.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/user_interface.h"

namespace wattora {

class ScriptedUserInterface : public UserInterface {
 public:
  Button ShowMessage(const MessageRequest& request) override;
  void Beep() override { ++beeps_; }
  std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override;

  ApplicationChoice ChooseApplication() override;
  SetupOverviewResult ShowSetupOverview(SetupOverviewContent& content) override;
  bool ShowProgramSetup(int page) override;
  void ShowAbout() override { Record("about"); }
  void ShowSystemsComparison(const std::function<void()>&) override { Record("systems comparison"); }
  void ShowExportDialog(const std::function<void(const ExportChoice&)>& proceed) override;
  void ShowMailDialog(MailDraft& draft, const std::function<void(MailDraft&)>& createMail) override;
  // Records "measured data dialog"; the queued choices are previewed and, when the preview is
  // valid, taken with OK. Without choices queued (or nullopt, or a preview that is not valid)
  // the dialog is cancelled.
  std::optional<MeasuredDataChoices> ShowMeasuredDataDialog(const MeasuredDataDialogRequest& request) override;
  // Records "portfolio dialog"; the queued choices are taken with OK, none queued (or nullopt)
  // cancels.
  std::optional<PortfolioChoices> ShowPortfolioDialog(const PortfolioDialogRequest& request) override;
  // Records "progress TITLE" and runs the work here; cancelled after as many steps as queued.
  bool RunWithProgress(const ProgressTask& task) override;
  // Records "open PATH"; true unless told otherwise.
  bool OpenDocument(std::string_view path) override {
    Record("open " + std::string(path));
    return documentOpens_;
  }
  void ShowHelpTopic(std::string_view topic) override { Record("help " + std::string(topic)); }
  bool StartCalculator() override {
    Record("calculator");
    return calculatorFound_;
  }
  void OpenWebAddress(std::string_view address) override { Record("web " + std::string(address)); }
  bool HasDefaultPrinter() override { return defaultPrinter_; }
  // Records "print CHART"; the print dialog is confirmed unless a cancel was queued.
  bool PrintChart(std::string_view chartName) override;

  void QueueAnswer(Button button) { answers_.push_back(button); }
  // The answers of the program's own dialogs; without one queued they close at once
  // (the setup overview continues, program setup is cancelled).
  void QueueApplicationChoice(ApplicationChoice choice) { applicationChoices_.push_back(choice); }
  void QueueOverviewResult(SetupOverviewResult result) { overviewResults_.push_back(result); }
  void QueueSetupResult(bool saved) { setupResults_.push_back(saved); }
  void SetCalculatorFound(bool found) { calculatorFound_ = found; }
  // The export dialog: a choice is proceeded with, nullopt (or none queued) cancels.
  void QueueExportChoice(std::optional<ExportChoice> choice) { exportChoices_.push_back(choice); }
  void QueuePortfolioChoices(std::optional<PortfolioChoices> choices) {
    portfolioChoices_.push_back(std::move(choices));
  }
  const std::vector<PortfolioDialogRequest>& PortfolioDialogs() const { return portfolioDialogs_; }
  // The next progress window's Cancel is pressed once this many steps are done.
  void QueueProgressCancel(int afterSteps) { progressCancels_.push_back(afterSteps); }
  // The lines the progress windows showed, in order.
  const std::vector<std::string>& ProgressTexts() const { return progressTexts_; }
  void SetDocumentOpens(bool opens) { documentOpens_ = opens; }
  void QueueMeasuredDataChoices(std::optional<MeasuredDataChoices> choices) {
    measuredDataChoices_.push_back(std::move(choices));
  }
  // What the measured-data dialog showed for the queued choices, and the browse button's request.
  const std::vector<MeasuredDataPreview>& MeasuredDataPreviews() const { return measuredDataPreviews_; }
  const std::vector<MeasuredDataDialogRequest>& MeasuredDataDialogs() const { return measuredDataDialogs_; }
  // The e-mail dialog: the fields the user types over (those set), then "Create e-mail";
  // nullopt (or none queued) goes back.
  struct MailAnswer {
    std::optional<std::string> to;
    std::optional<std::string> subject;
    std::optional<std::string> message;
  };
  void QueueMailAnswer(std::optional<MailAnswer> answer) { mailAnswers_.push_back(std::move(answer)); }
  // The e-mail dialogs as they were shown, and as they were left.
  const std::vector<MailDraft>& MailDraftsShown() const { return mailDraftsShown_; }
  const std::vector<MailDraft>& MailDraftsLeft() const { return mailDraftsLeft_; }
  // No printer unless told otherwise.
  void SetDefaultPrinter(bool present) { defaultPrinter_ = present; }
  void QueuePrintDialogResult(bool confirmed) { printResults_.push_back(confirmed); }
  // The program's own dialogs and services used, in order: "application selection",
  // "setup overview", "program setup 0", "about", "help Step_2", "calculator", "web ...",
  // "print PowerChart1" (a confirmed print dialog) or "print dialog cancelled", "export dialog",
  // "mail dialog", "measured data dialog".
  const std::vector<std::string>& Requests() const { return requests_; }
  // nullopt queues a cancelled dialog.
  void QueueFileChoice(std::optional<std::string> path) { fileChoices_.push_back(std::move(path)); }

  const std::vector<MessageRequest>& Messages() const { return messages_; }
  const std::vector<FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
  int Beeps() const { return beeps_; }
  void Clear();

 private:
  std::optional<std::string> NextFileChoice(const FileDialogRequest& request);
  void Record(std::string request) { requests_.push_back(std::move(request)); }

  std::deque<ApplicationChoice> applicationChoices_;
  std::deque<SetupOverviewResult> overviewResults_;
  std::deque<bool> setupResults_;
  std::deque<std::optional<ExportChoice>> exportChoices_;
  std::deque<std::optional<MailAnswer>> mailAnswers_;
  std::deque<std::optional<MeasuredDataChoices>> measuredDataChoices_;
  std::vector<MeasuredDataPreview> measuredDataPreviews_;
  std::vector<MeasuredDataDialogRequest> measuredDataDialogs_;
  std::deque<std::optional<PortfolioChoices>> portfolioChoices_;
  std::vector<PortfolioDialogRequest> portfolioDialogs_;
  std::deque<int> progressCancels_;
  std::vector<std::string> progressTexts_;
  bool documentOpens_ = true;
  std::vector<MailDraft> mailDraftsShown_;
  std::vector<MailDraft> mailDraftsLeft_;
  bool calculatorFound_ = true;
  bool defaultPrinter_ = false;  // a program without a display has no printer
  std::deque<bool> printResults_;
  std::vector<std::string> requests_;

  std::deque<Button> answers_;
  std::deque<std::optional<std::string>> fileChoices_;
  std::vector<MessageRequest> messages_;
  std::vector<FileDialogRequest> fileDialogs_;
  int beeps_ = 0;
};

}  // namespace wattora
