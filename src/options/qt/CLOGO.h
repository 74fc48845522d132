#pragma once
// The company logo dialog: shows the logo picture and lets the user pick another file.

#include <QDialog>
#include <QPixmap>
#include <memory>

#include "options/logo_choice.h"

namespace Ui {
class TCLG;
}

namespace wattora {

class TCLG : public QDialog {
  Q_OBJECT

 public:
  // `ui` shows the messages and the picture file dialog.
  TCLG(UserInterface& ui, const QString& path, QWidget* parent = nullptr);
  ~TCLG() override;

  // The chosen picture after "&Ok", the path the dialog was opened with after "&Cancel".
  QString Path() const;

  void reject() override;

 private:
  void SelectFile();
  void ShowChoice();

  UserInterface& ui_;
  std::unique_ptr<Ui::TCLG> form_;
  LogoChoice choice_;
  QPixmap picture_;
};

}  // namespace wattora
