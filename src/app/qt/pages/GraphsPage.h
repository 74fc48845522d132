#pragma once
// The graphs screen: the five result charts on tabs.
// A Designer form, laid out when the page is first needed; the binder finds its widgets by
// their object names.

#include "app/qt/pages/deferred_page.h"

namespace wattora {

class GraphsPage : public DeferredPage {
  Q_OBJECT

 public:
  explicit GraphsPage(QWidget* parent = nullptr);

 protected:
  void BuildContent() override;
};

}  // namespace wattora
