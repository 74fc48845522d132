#pragma once
// The report's export dialog: the format choices, the export options box and the buttons.
// "&Proceed" runs the export of the selected format while the dialog is still open.

#include <QDialog>
#include <functional>
#include <memory>

#include "ui/user_interface.h"

namespace Ui {
class ExportIt;
}

namespace wattora {

class ExportIt : public QDialog {
  Q_OBJECT

 public:
  // `proceed` exports the selection; `help` opens the report step's help topic.
  ExportIt(std::function<void(const ExportChoice&)> proceed, std::function<void()> help, QWidget* parent = nullptr);
  ~ExportIt() override;

  ExportChoice Selection() const;

 private:
  void Proceed();

  std::unique_ptr<Ui::ExportIt> form_;
  std::function<void(const ExportChoice&)> proceed_;
};

}  // namespace wattora
