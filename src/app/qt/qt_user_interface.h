#pragma once
// The user-interface port of the desktop program: Qt message boxes, file dialogs, the
// program's own dialogs, the beep and the desktop's services.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "analysis/unit_settings.h"
#include "app/qt/HelpWindow.h"
#include "ui/chart_model.h"
#include "ui/user_interface.h"

namespace wattora {

class QtUserInterface : public UserInterface {
 public:
  explicit QtUserInterface(QWidget* parent = nullptr) : parent_(parent) {}
  // Runs before every dialog opens, so that the window behind it shows the current state.
  void SetBeforeDialog(std::function<void()> hook) { beforeDialog_ = std::move(hook); }
  // Opens the program setup dialog on a page; true when the user saved.
  void SetProgramSetup(std::function<bool(int)> run) { programSetup_ = std::move(run); }
  // The open and save dialogs start in the folder of the file chosen last; before one was
  // chosen, in the program's folder when the user may write there (an installed program's
  // folder is not), else in the user's documents folder.
  void SetProgramFolder(const QString& folder);
  QString StartFolder() const { return startFolder_; }
  // The charts that PrintChart finds by name, and the settings whose separators their axes use.
  void SetCharts(const ChartSet* charts, const UnitSettings* units) {
    charts_ = charts;
    units_ = units;
  }

  Button ShowMessage(const MessageRequest& request) override;
  void Beep() override;
  std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override;
  ApplicationChoice ChooseApplication() override;
  SetupOverviewResult ShowSetupOverview(SetupOverviewContent& content) override;
  bool ShowProgramSetup(int page) override;
  void ShowAbout() override;
  void ShowSystemsComparison(const std::function<void()>& show) override;
  void ShowHelpTopic(std::string_view topic) override;
  bool StartCalculator() override;
  void OpenWebAddress(std::string_view address) override;
  bool HasDefaultPrinter() override;
  bool PrintChart(std::string_view chartName) override;
  void ShowExportDialog(const std::function<void(const ExportChoice&)>& proceed) override;
  void ShowMailDialog(MailDraft& draft, const std::function<void(MailDraft&)>& createMail) override;
  std::optional<MeasuredDataChoices> ShowMeasuredDataDialog(const MeasuredDataDialogRequest& request) override;
  std::optional<PortfolioChoices> ShowPortfolioDialog(const PortfolioDialogRequest& request) override;
  // A QProgressDialog over the window while the work runs on a thread of its own.
  bool RunWithProgress(const ProgressTask& task) override;
  bool OpenDocument(std::string_view path) override;
  // What OpenDocument hands a file to; unless set, the desktop's program for its kind.
  void SetDocumentOpener(std::function<bool(const QString&)> open) { documentOpener_ = std::move(open); }

 private:
  // Brings the widgets up to date before a dialog opens and gives the main window its
  // activation back when the dialog closes (without a window manager nobody else does, and a
  // field would then never see the focus leave it).
  class DialogScope {
   public:
    explicit DialogScope(const QtUserInterface& ui);
    ~DialogScope();
    DialogScope(const DialogScope&) = delete;
    DialogScope& operator=(const DialogScope&) = delete;

   private:
    QWidget* window_;
  };
  [[nodiscard]] DialogScope BeforeDialog() const { return DialogScope(*this); }
  QString StartPath(const std::string& initialName) const;
  // The open dialog over `parent`, starting where the others do.
  std::optional<std::string> OpenFileDialog(QWidget* parent, const FileDialogRequest& request);
  // The open dialog for several files, the folder dialog and the save dialog over `parent`,
  // starting where the others do.
  std::vector<std::string> OpenFilesDialog(QWidget* parent, const FileDialogRequest& request);
  std::optional<std::string> FolderDialog(QWidget* parent, const FileDialogRequest& request);
  std::optional<std::string> SaveFileDialog(QWidget* parent, const FileDialogRequest& request);
  // Remembers the folder of a chosen file as the next dialogs' start.
  std::optional<std::string> Chosen(const QString& path);

  QWidget* parent_;
  std::function<void()> beforeDialog_;
  std::function<bool(int)> programSetup_;
  QString startFolder_;
  QPointer<HelpWindow> help_;
  const ChartSet* charts_ = nullptr;
  const UnitSettings* units_ = nullptr;
  std::function<bool(const QString&)> documentOpener_;
};

}  // namespace wattora
