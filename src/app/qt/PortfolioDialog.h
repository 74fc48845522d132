#pragma once
// The portfolio summary dialog: the analysis files and folders to sum up and the summary file.
// Choices go through the program's file dialogs; OK is offered once both are there.

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/user_interface.h"

namespace Ui {
class PortfolioDialog;
}

namespace wattora {

class PortfolioDialog : public QDialog {
  Q_OBJECT

 public:
  // The program's dialogs the buttons open, and its help.
  struct Services {
    std::function<std::vector<std::string>(const FileDialogRequest&)> chooseFiles;
    std::function<std::optional<std::string>(const FileDialogRequest&)> chooseFolder;
    std::function<std::optional<std::string>(const FileDialogRequest&)> chooseOutput;
    std::function<void(std::string_view)> help;
  };

  PortfolioDialog(PortfolioDialogRequest request, Services services, QWidget* parent = nullptr);
  ~PortfolioDialog() override;

  // Shows the dialog; the choices when closed with OK.
  std::optional<PortfolioChoices> Run();
  PortfolioChoices Choices() const;
  void AddInputs(const std::vector<std::string>& paths);

 private:
  void RemoveSelected();
  void BrowseOutput();
  void Refresh();

  std::unique_ptr<Ui::PortfolioDialog> form_;
  PortfolioDialogRequest request_;
  Services services_;
  std::vector<std::string> inputs_;
};

}  // namespace wattora
