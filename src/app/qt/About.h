#pragma once
// The About dialog: the product picture, the version and a link to our website.

#include <QDialog>
#include <memory>

namespace Ui {
class About;
}

namespace wattora {

class About : public QDialog {
  Q_OBJECT

 public:
  explicit About(QWidget* parent = nullptr);
  ~About() override;

 private:
  std::unique_ptr<Ui::About> form_;
};

}  // namespace wattora
