#pragma once
// Steps 3 and 4 of an analysis: the comparison system and the initial and annual costs
// of both systems.
// A Designer form, laid out when the page is first needed; the binder finds its widgets by
// their object names.

#include "app/qt/pages/deferred_page.h"

namespace wattora {

class ComparisonCostsPage : public DeferredPage {
  Q_OBJECT

 public:
  explicit ComparisonCostsPage(QWidget* parent = nullptr);

 protected:
  void BuildContent() override;
};

}  // namespace wattora
