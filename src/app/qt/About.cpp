/*
 * Builds the About dialog from its designed form, sets its picture from the loaded desktop
 * resources and applies the About texts when it is shown.
 */
#include "app/qt/About.h"

#include "ui/qt/apply_language.h"
#include "app/qt/desktop_resources.h"
#include "app/qt/raw_picture.h"
#include "ui_About.h"

namespace wattora {

About::About(QWidget* parent) : QDialog(parent), form_(std::make_unique<Ui::About>()) {
  LoadDesktopResources();
  form_->setupUi(this);
  form_->AboutPicture->setPixmap(RawPicture(u"about"));
  ApplyLanguageWhenShown(this, TextTable::About);
}

About::~About() = default;

}  // namespace wattora
