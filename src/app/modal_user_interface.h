#pragma once
// The port the main window's handlers use: every dialog it opens (message boxes included)
// deactivates the main window before and activates it again after, as a desktop does. Going
// away, the main window stores its input fields into the parameter table; coming back, it
// binds them again and sets the payback range to "5 Years".

#include "session/main_window_state.h"
#include "ui/user_interface.h"

namespace wattora {

// The main window's activated and deactivated handlers.
void MainWindowDeactivated(MainWindowState& state);
void MainWindowActivated(MainWindowState& state);

class ModalUserInterface : public UserInterface {
 public:
  explicit ModalUserInterface(UserInterface& inner) : inner_(inner) {}
  // The window whose handlers run around each dialog; none until it is created.
  void Attach(MainWindowState& state) { state_ = &state; }
  UserInterface& Inner() { return inner_; }

  Button ShowMessage(const MessageRequest& request) override;
  void Beep() override { inner_.Beep(); }
  std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override;
  ApplicationChoice ChooseApplication() override;
  SetupOverviewResult ShowSetupOverview(SetupOverviewContent& content) override;
  bool ShowProgramSetup(int page) override;
  void ShowAbout() override;
  void ShowSystemsComparison(const std::function<void()>& show) override;
  void ShowExportDialog(const std::function<void(const ExportChoice&)>& proceed) override;
  void ShowMailDialog(MailDraft& draft, const std::function<void(MailDraft&)>& createMail) override;
  std::optional<MeasuredDataChoices> ShowMeasuredDataDialog(const MeasuredDataDialogRequest& request) override;
  std::optional<PortfolioChoices> ShowPortfolioDialog(const PortfolioDialogRequest& request) override;
  bool RunWithProgress(const ProgressTask& task) override;
  void RunModal(const std::function<void()>& window) override;
  void ShowHelpTopic(std::string_view topic) override { inner_.ShowHelpTopic(topic); }
  bool StartCalculator() override { return inner_.StartCalculator(); }
  void OpenWebAddress(std::string_view address) override { inner_.OpenWebAddress(address); }
  bool OpenDocument(std::string_view path) override { return inner_.OpenDocument(path); }
  bool HasDefaultPrinter() override { return inner_.HasDefaultPrinter(); }
  bool PrintChart(std::string_view chartName) override;

 private:
  // Runs the deactivated handler when it is made and the activated one when it goes; a dialog
  // opened from within another one changes nothing.
  class Scope {
   public:
    explicit Scope(ModalUserInterface& port);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ModalUserInterface& port_;
    bool outermost_;
  };

  UserInterface& inner_;
  MainWindowState* state_ = nullptr;
  int depth_ = 0;
};

}  // namespace wattora
