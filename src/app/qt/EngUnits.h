#pragma once
// The program setup overview shown before a new analysis: the units and currency in force,
// whether to show it again, and Continue, Change setup or Cancel.

#include <QDialog>
#include <memory>

#include "options/EngUnits.h"

namespace Ui {
class EngUnits;
}

namespace wattora {

class EngUnits : public QDialog {
  Q_OBJECT

 public:
  explicit EngUnits(QWidget* parent = nullptr);
  ~EngUnits() override;

  void SetContent(const SetupOverviewContent& content);
  // Shows the content modally and writes the check box back into it, whichever way the
  // dialog is closed; closing it with the window button counts as Cancel.
  SetupOverviewResult Run(SetupOverviewContent& content);

 private:
  std::unique_ptr<Ui::EngUnits> form_;
};

}  // namespace wattora
