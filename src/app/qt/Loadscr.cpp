/*
 * Builds the splash window: loads the desktop resources, sets up the form, shows the picture
 * "splash" in it and centres the window on the screen.
 */
#include "app/qt/Loadscr.h"

#include "app/qt/desktop_resources.h"
#include "app/qt/raw_picture.h"
#include "app/qt/window_placement.h"
#include "ui_Loadscr.h"

namespace wattora {

Loadscr::Loadscr(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), form_(std::make_unique<Ui::Loadscr>()) {
  LoadDesktopResources();
  form_->setupUi(this);
  form_->SplashPicture->setPixmap(RawPicture(u"splash"));
  CentreOnScreen(*this);
}

Loadscr::~Loadscr() = default;

}  // namespace wattora
