#pragma once
// Step 2 of an analysis: the system-data, duty-cycle, advanced-curve and zoomed-graph
// panels, of which the core shows one at a time.
// A Designer form, laid out when the page is first needed; the binder finds its widgets by
// their object names.

#include "app/qt/pages/deferred_page.h"

namespace wattora {

class SystemDataPage : public DeferredPage {
  Q_OBJECT

 public:
  explicit SystemDataPage(QWidget* parent = nullptr);

 protected:
  void BuildContent() override;
};

}  // namespace wattora
