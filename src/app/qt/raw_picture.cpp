/*
 * Turns QImages into the raw picture format and reads it back. EncodeRawPicture writes the header
 * and then the rows of a 32-bit copy of the image. RawPictureImage checks the header, pixel kind
 * and exact size before wrapping or copying the pixels, and RawPicture finds a picture among the
 * resources and hands its bytes to RawPictureImage.
 */
#include "app/qt/raw_picture.h"

#include <QResource>
#include <QString>
#include <cstdint>
#include <cstring>

namespace wattora {
namespace {

constexpr char kMagic[4] = {'W', 'R', 'P', '1'};
// Far above any picture of the program; keeps width * height * 4 well inside 32 bits.
constexpr std::uint32_t kMaxSide = 8192;

// These numbers are stored in the header's kind field; the reader refuses any other value.
enum class PixelKind : std::uint32_t { Opaque = 1, PremultipliedAlpha = 2 };

struct Header {
  char magic[4];
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t kind;
};
// Four 4-byte fields without padding, so the struct is copied to and from the bytes as it is.
static_assert(sizeof(Header) == 16);

// An image without an alpha channel counts as opaque without a scan; otherwise every pixel is
// checked in non-premultiplied form, and one alpha below 255 makes it translucent.
bool IsOpaque(const QImage& image) {
  if (!image.hasAlphaChannel()) return true;
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x)
      if (qAlpha(line[x]) != 255) return false;
  }
  return true;
}

}  // namespace

QByteArray EncodeRawPicture(const QImage& image) {
  // Null images and sides above kMaxSide give an empty array.
  if (image.isNull() || static_cast<std::uint32_t>(image.width()) > kMaxSide ||
      static_cast<std::uint32_t>(image.height()) > kMaxSide)
    return {};
  const bool opaque = IsOpaque(image);
  const QImage pixels =
      image.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.width = static_cast<std::uint32_t>(pixels.width());
  header.height = static_cast<std::uint32_t>(pixels.height());
  header.kind = static_cast<std::uint32_t>(opaque ? PixelKind::Opaque : PixelKind::PremultipliedAlpha);
  // Each row is width times 4 bytes with no padding, copied row by row from the converted image: a
  // 3 by 2 image makes 16 + 2 * 12 = 40 bytes.
  const qsizetype row = qsizetype(pixels.width()) * 4;
  QByteArray out(qsizetype(sizeof header) + row * pixels.height(), Qt::Uninitialized);
  std::memcpy(out.data(), &header, sizeof header);
  for (int y = 0; y < pixels.height(); ++y)
    std::memcpy(out.data() + sizeof header + row * y, pixels.constScanLine(y), size_t(row));
  return out;
}

QImage RawPictureImage(const uchar* data, qint64 size) {
  Header header;
  // Too little data for a header, a wrong magic, a zero or oversized side or an unknown kind gives
  // a null image.
  if (data == nullptr || size < qint64(sizeof header)) return {};
  std::memcpy(&header, data, sizeof header);
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return {};
  if (header.width == 0 || header.height == 0 || header.width > kMaxSide || header.height > kMaxSide)
    return {};
  QImage::Format format;
  switch (static_cast<PixelKind>(header.kind)) {
    case PixelKind::Opaque: format = QImage::Format_RGB32; break;
    case PixelKind::PremultipliedAlpha: format = QImage::Format_ARGB32_Premultiplied; break;
    default: return {};
  }
  // The size must match exactly, trailing bytes included: a 3 by 2 picture needs 16 + 24 = 40
  // bytes. The product is taken in 64 bits.
  if (size - qint64(sizeof header) != qint64(header.width) * header.height * 4) return {};
  const uchar* pixels = data + sizeof header;
  const int width = int(header.width);
  const int height = int(header.height);
  // This image wraps the caller's bytes without copying them.
  const QImage shared(pixels, width, height, qsizetype(width) * 4, format);
  // QImage wants 32-bit pixels on 4-byte boundaries; elsewhere a copy is the safe way.
  if (reinterpret_cast<std::uintptr_t>(pixels) % 4 == 0) return shared;
  QImage copy(width, height, format);
  // A null copy means the pixel buffer could not be allocated.
  if (copy.isNull()) return {};
  for (int y = 0; y < height; ++y)
    std::memcpy(copy.scanLine(y), pixels + qsizetype(width) * 4 * y, size_t(width) * 4);
  return copy;
}

QPixmap RawPicture(QStringView name) {
  QString path = QStringLiteral(":/pictures/");
  path.append(name).append(QLatin1String(".raw"));
  const QResource resource(path);
  if (!resource.isValid()) return {};
  if (resource.compressionAlgorithm() != QResource::NoCompression) {
    // Not the way the build stores them, but still a readable picture: decompress and copy.
    const QByteArray bytes = resource.uncompressedData();
    return QPixmap::fromImage(
        RawPictureImage(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()).copy());
  }
  // Here the image may point straight into the resource's own data.
  return QPixmap::fromImage(RawPictureImage(resource.data(), resource.size()));
}

}  // namespace wattora
