#pragma once
// Step 5 of an analysis: power and annual energy at each flow step, for the comparison
// system and the drive.
// A Designer form, laid out when the page is first needed; the binder finds its widgets by
// their object names.

#include "app/qt/pages/deferred_page.h"

namespace wattora {

class EnergyCalculationsPage : public DeferredPage {
  Q_OBJECT

 public:
  explicit EnergyCalculationsPage(QWidget* parent = nullptr);

 protected:
  void BuildContent() override;
};

}  // namespace wattora
