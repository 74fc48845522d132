#pragma once
// The splash window shown while the program starts: borderless, centred, the product picture.

#include <QWidget>
#include <memory>

namespace Ui {
class Loadscr;
}

namespace wattora {

class Loadscr : public QWidget {
  Q_OBJECT

 public:
  explicit Loadscr(QWidget* parent = nullptr);
  ~Loadscr() override;

 private:
  std::unique_ptr<Ui::Loadscr> form_;
};

}  // namespace wattora
