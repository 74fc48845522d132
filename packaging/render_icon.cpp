// Renders the program's SVG icon into square PNG files for the icon theme's fixed sizes.
// Usage: wattora_render_icon ICON.svg OUTPUT_FOLDER SIZE...
// writes OUTPUT_FOLDER/SIZExSIZE/wattora.png for each size.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

// Exits with 2 for wrong arguments or a bad size, and with 1 when the icon cannot be read or a
// file cannot be created or written.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s ICON.svg OUTPUT_FOLDER SIZE...\n", argv[0]);
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "cannot read the icon %s\n", argv[1]);
    return 1;
  }
  const QDir output(QString::fromLocal8Bit(argv[2]));
  for (int i = 3; i < argc; ++i) {
    char* end = nullptr;
    // strtol must use the whole argument, and the size must be from 1 to 1024. An empty argument
    // reads as 0 and is rejected, and "48px" fails the end check.
    const long size = std::strtol(argv[i], &end, 10);
    if (*end != '\0' || size < 1 || size > 1024) {
      std::fprintf(stderr, "not an icon size: %s\n", argv[i]);
      return 2;
    }
    // A size of 48 gives the folder "48x48".
    const QString folder = QStringLiteral("%1x%1").arg(size);
    if (!output.mkpath(folder)) {
      std::fprintf(stderr, "cannot create %s\n", qPrintable(output.filePath(folder)));
      return 1;
    }
    QImage image(static_cast<int>(size), static_cast<int>(size), QImage::Format_ARGB32_Premultiplied);
    // A newly constructed QImage holds uninitialised pixels, so it is cleared to transparent
    // before the icon is drawn over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    // Drawing is finished before the image is saved.
    painter.end();
    const QString file = output.filePath(folder + QStringLiteral("/wattora.png"));
    if (!image.save(file, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
