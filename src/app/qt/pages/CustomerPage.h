#pragma once
// Step 1 of an analysis: the customer's address and the project name.
// A Designer form, laid out when the page is first needed; the binder finds its widgets by
// their object names.

#include "app/qt/pages/deferred_page.h"

namespace wattora {

class CustomerPage : public DeferredPage {
  Q_OBJECT

 public:
  explicit CustomerPage(QWidget* parent = nullptr);

 protected:
  void BuildContent() override;
};

}  // namespace wattora
