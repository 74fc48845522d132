// Turns the program's pictures into the raw form the desktop program shows without decoding
// (app/qt/raw_picture.h). Run by the build:
//   wattora_raw_picture PICTURE.png OUTPUT.raw          the picture at its own size
//   wattora_raw_picture ICON.svg OUTPUT.raw SIZE        the icon rendered SIZE x SIZE
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

#include "app/qt/raw_picture.h"

namespace {

QImage RenderIcon(const QString& svg, int size) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return {};
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  painter.end();
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s PICTURE.png OUTPUT.raw | ICON.svg OUTPUT.raw SIZE\n", argv[0]);
    return 2;
  }
  const QString input = QString::fromLocal8Bit(argv[1]);
  QImage image;
  if (argc == 4) {
    char* end = nullptr;
    const long size = std::strtol(argv[3], &end, 10);
    if (*end != '\0' || size < 1 || size > 1024) {
      std::fprintf(stderr, "not an icon size: %s\n", argv[3]);
      return 2;
    }
    image = RenderIcon(input, static_cast<int>(size));
  } else {
    image.load(input);
  }
  const QByteArray raw = wattora::EncodeRawPicture(image);
  if (raw.isEmpty()) {
    std::fprintf(stderr, "cannot read the picture %s\n", argv[1]);
    return 1;
  }
  QSaveFile output(QString::fromLocal8Bit(argv[2]));
  if (!output.open(QIODevice::WriteOnly) || output.write(raw) != raw.size() || !output.commit()) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
