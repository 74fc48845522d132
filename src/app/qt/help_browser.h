#pragma once
// The page view of the help window: shows the pages of a compiled help file, whose links,
// style sheets and pictures live inside the file ("qthelp:" addresses).

#include <QTextBrowser>

class QHelpEngineCore;

namespace wattora {

class HelpBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HelpBrowser(QWidget* parent = nullptr);
  // The help file the pages come from; nullptr when none is open.
  void SetEngine(QHelpEngineCore* engine) { engine_ = engine; }

  QVariant loadResource(int type, const QUrl& name) override;

 private:
  QHelpEngineCore* engine_ = nullptr;
};

}  // namespace wattora
