#pragma once
// Step 6 of an analysis: the costs of both systems, the savings and the payback time.
// A Designer form, laid out when the page is first needed; the binder finds its widgets by
// their object names.

#include "app/qt/pages/deferred_page.h"

namespace wattora {

class EnergySavingsPage : public DeferredPage {
  Q_OBJECT

 public:
  explicit EnergySavingsPage(QWidget* parent = nullptr);

 protected:
  void BuildContent() override;
};

}  // namespace wattora
