#pragma once
// The measured-data import dialog: a file, its column and unit, and a preview of what the file
// gives. It forwards each choice to core's preview and draws what comes back; OK is offered only
// while that preview is valid.

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/user_interface.h"

namespace Ui {
class MeasuredDataDialog;
}

namespace wattora {

class ChartView;

class MeasuredDataDialog : public QDialog {
  Q_OBJECT

 public:
  // `browse` shows the program's open dialog, `help` opens a help topic.
  MeasuredDataDialog(MeasuredDataDialogRequest request,
                     std::function<std::optional<std::string>(const FileDialogRequest&)> browse,
                     std::function<void(std::string_view)> help, QWidget* parent = nullptr);
  ~MeasuredDataDialog() override;

  // Shows the dialog; the choices when closed with OK.
  std::optional<MeasuredDataChoices> Run();
  const MeasuredDataChoices& Choices() const { return choices_; }
  // Takes a file as typed or chosen: its columns and preview, the column back to automatic.
  void ChooseFile(const QString& path);

 private:
  void Refresh();
  void Browse();

  std::unique_ptr<Ui::MeasuredDataDialog> form_;
  MeasuredDataDialogRequest request_;
  std::function<std::optional<std::string>(const FileDialogRequest&)> browse_;
  std::function<void(std::string_view)> help_;
  MeasuredDataChoices choices_;
  // What is shown. The chart view knows a chart by its address: each preview is a new object,
  // made while the one before still lives, so that the view draws it anew.
  std::unique_ptr<MeasuredDataPreview> preview_ = std::make_unique<MeasuredDataPreview>();
  ChartView* chart_ = nullptr;
};

}  // namespace wattora
