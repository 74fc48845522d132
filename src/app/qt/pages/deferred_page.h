#pragma once
// A page of the main window whose widgets are made the first time it is needed. The window
// opens on its main menu, and building the step and graph pages it does not show yet was most
// of its start-up time.

#include <QWidget>

namespace wattora {

class DeferredPage : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // Lays the page's form out; later calls do nothing.
  void Build() {
    if (built_) return;
    built_ = true;
    BuildContent();
  }
  bool Built() const { return built_; }

 protected:
  virtual void BuildContent() = 0;

 private:
  bool built_ = false;
};

}  // namespace wattora
