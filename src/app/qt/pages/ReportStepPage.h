#pragma once
// Step 7 of an analysis: the report outputs, the graphs the report includes and the
// commands that end an analysis.
// A Designer form, laid out when the page is first needed; the binder finds its widgets by
// their object names.

#include "app/qt/pages/deferred_page.h"

namespace wattora {

class ReportStepPage : public DeferredPage {
  Q_OBJECT

 public:
  explicit ReportStepPage(QWidget* parent = nullptr);

 protected:
  void BuildContent() override;
};

}  // namespace wattora
