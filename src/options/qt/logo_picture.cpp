/*
 * Loads the logo picture with Qt's image readers and builds the picture dialog's filter from the
 * formats those readers report.
 */
#include "options/qt/logo_picture.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace wattora {

PictureStatus LoadPicture(const QString& path, QPixmap& picture) {
  // Cleared first, so the picture is null whenever the result is not Loaded.
  picture = QPixmap();
  if (path.isEmpty() || !QFileInfo(path).isFile()) return PictureStatus::Missing;
  QImageReader reader(path);
  // The format is judged from the file's bytes, not from its extension.
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  if (image.isNull()) return PictureStatus::Unreadable;
  picture = QPixmap::fromImage(image);
  return PictureStatus::Loaded;
}

QString LogoFileFilterForQt() {
  const QList<QByteArray> formats = QImageReader::supportedImageFormats();
  return QString::fromStdString(LogoFileFilter([&formats](std::string_view extension) {
    return formats.contains(QByteArray(extension.data(), static_cast<qsizetype>(extension.size())));
  }));
}

}  // namespace wattora
