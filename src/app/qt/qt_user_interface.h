#pragma once
// The user-interface port of the desktop program: Qt message boxes, dialogs and the beep.

#include <QWidget>

#include "analysis/unit_settings.h"
#include "ui/chart_model.h"
#include "ui/user_interface.h"

namespace wattora {

class QtUserInterface : public UserInterface {
 public:
  explicit QtUserInterface(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  // The charts that PrintChart finds by name, and the settings whose separators their axes use.
  void SetCharts(const ChartSet* charts, const UnitSettings* units) {
    charts_ = charts;
    units_ = units;
  }

  Button ShowMessage(const MessageRequest& request) override;
  void Beep() override;
  std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override;
  bool HasDefaultPrinter() override;
  bool PrintChart(std::string_view chartName) override;

 private:
  QWidget* parent_;
  const ChartSet* charts_ = nullptr;
  const UnitSettings* units_ = nullptr;
};

}  // namespace wattora
