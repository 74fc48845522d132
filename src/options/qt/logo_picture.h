#pragma once
// Loading the company logo picture with Qt's image readers.

#include <QPixmap>
#include <QString>

#include "options/logo_choice.h"

namespace wattora {

// Missing when the path names no regular file (a folder or a pipe is never opened), Unreadable
// when the file is no picture Qt can decode.
PictureStatus LoadPicture(const QString& path, QPixmap& picture);

// The picture file dialog's filter, offering the formats Qt's image readers have.
QString LogoFileFilterForQt();

}  // namespace wattora
