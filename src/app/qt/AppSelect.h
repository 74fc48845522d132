#pragma once
// The application selection dialog: a fan or a pump analysis, or neither.

#include <QDialog>
#include <memory>

#include "analysis/application_kind.h"

namespace Ui {
class AppSelect;
}

namespace wattora {

class AppSelect : public QDialog {
  Q_OBJECT

 public:
  explicit AppSelect(QWidget* parent = nullptr);
  ~AppSelect() override;

  // Shows the dialog modally. Choosing an application closes it first; closing it without a
  // choice gives ApplicationKind::None.
  ApplicationKind Run();

 private:
  std::unique_ptr<Ui::AppSelect> form_;
};

}  // namespace wattora
