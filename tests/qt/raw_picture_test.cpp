// Pictures kept as raw pixels: what the build makes of the PNG and SVG sources, and what the
// reader does with bytes that are not a whole, well-formed picture.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QResource>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/qt/Fan.h"
#include "app/qt/desktop_resources.h"
#include "app/qt/raw_picture.h"
#include "qt/qt_test_application.h"

namespace wattora {
namespace {

// Each channel is a different function of x and y, so a shifted, swapped or dropped pixel changes
// the comparison, while alpha is the same everywhere; pixel (2, 1), for example, gets red 80,
// green 70 and blue 27.
QImage Gradient(QImage::Format format, int width, int height, int alpha) {
  QImage image(width, height, format);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixelColor(x, y, QColor(x * 40 % 256, y * 70 % 256, (x + y) * 9 % 256, alpha));
  return image;
}

// Only reinterprets the array's bytes as the unsigned type the reader takes, so the pointer stays
// valid only while raw lives unchanged.
const uchar* Bytes(const QByteArray& raw) { return reinterpret_cast<const uchar*>(raw.constData()); }

// A picture header as the reader expects it: magic, width, height, pixel kind.
QByteArray Header(const char* magic, std::uint32_t width, std::uint32_t height, std::uint32_t kind) {
  // Exactly four bytes of the magic are taken, with no terminator.
  QByteArray out(magic, 4);
  // Each field goes in as four bytes in the host's byte order, so every header is 16 bytes: the
  // magic and then width, height and kind.
  for (std::uint32_t field : {width, height, kind}) out.append(reinterpret_cast<const char*>(&field), 4);
  return out;
}

TEST(RawPicture, AnOpaquePictureComesBackPixelForPixelSharingTheBytes) {
  const QImage source = Gradient(QImage::Format_ARGB32, 7, 5, 255);  // alpha channel, all opaque
  const QByteArray raw = EncodeRawPicture(source);
  // The 16-byte header plus four bytes a pixel: 16 + 7 * 5 * 4 = 156.
  ASSERT_EQ(raw.size(), 16 + 7 * 5 * 4);
  const QImage image = RawPictureImage(Bytes(raw), raw.size());
  // A picture whose alpha is 255 everywhere is read back without an alpha channel.
  ASSERT_EQ(image.format(), QImage::Format_RGB32);
  EXPECT_EQ(image, source.convertToFormat(QImage::Format_RGB32));
  // The pixels start right after the header in the given bytes, so the image wraps raw rather than
  // owning a copy, and raw must outlive it.
  EXPECT_EQ(image.constBits(), Bytes(raw) + 16) << "the pixels were copied";
}

TEST(RawPicture, TranslucencyIsKeptAsPremultipliedAlpha) {
  const QImage source = Gradient(QImage::Format_ARGB32, 6, 4, 100);
  const QByteArray raw = EncodeRawPicture(source);
  const QImage image = RawPictureImage(Bytes(raw), raw.size());
  ASSERT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
  // The expected image is the premultiplied conversion, so the colour values read back are
  // premultiplied ones, not the straight values of source.
  EXPECT_EQ(image, source.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(RawPicture, PixelsOffTheirFourByteBoundaryAreCopied) {
  const QImage source = Gradient(QImage::Format_RGB32, 3, 3, 255);
  const QByteArray raw = EncodeRawPicture(source);
  // The buffer from std::vector is aligned for any fundamental type, so one byte in puts header
  // and pixels off their four-byte boundary.
  std::vector<uchar> shifted(std::size_t(raw.size()) + 1);
  std::memcpy(shifted.data() + 1, raw.constData(), std::size_t(raw.size()));
  const uchar* start = shifted.data() + 1;
  const QImage image = RawPictureImage(start, raw.size());
  EXPECT_EQ(image, source);
  // Equal pixels at another address show the reader made its own aligned copy.
  EXPECT_NE(image.constBits(), start + 16);
}

TEST(RawPicture, DamagedBytesGiveANullImage) {
  const QByteArray good = EncodeRawPicture(Gradient(QImage::Format_RGB32, 4, 2, 255));
  // A full 4 by 2 body, so the cases built from it fail on their headers and not on their length.
  const QByteArray pixels(4 * 2 * 4, '\x7f');
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"nothing", QByteArray()},
      {"a header cut short", good.left(10)},
      {"the last pixel cut short", good.chopped(1)},
      {"a byte too many", good + '\0'},
      {"another magic", Header("WRP2", 4, 2, 1) + pixels},
      {"a PNG file", QByteArray("\x89PNG\r\n\x1a\n", 8) + Header("IHDR", 4, 2, 1).mid(4) + pixels},
      {"no width", Header("WRP1", 0, 2, 1)},
      {"an unknown pixel kind", Header("WRP1", 4, 2, 3) + pixels},
      {"sides past the limit", Header("WRP1", 9000, 1, 1) + QByteArray(9000 * 4, '\0')},
      // 65536 * 65536 * 4 is 0 in 32-bit arithmetic: an empty body must not pass for it.
      {"a size that overflows 32 bits", Header("WRP1", 65536, 65536, 1)},
      {"a size that overflows 64 bits", Header("WRP1", 0xFFFFFFFFu, 0xFFFFFFFFu, 2)},
  };
  // The undamaged encoding must read, so each null result below comes from its case's damage
  // alone.
  ASSERT_FALSE(RawPictureImage(Bytes(good), good.size()).isNull());
  // A null pointer gives a null image even with a non-zero size.
  EXPECT_TRUE(RawPictureImage(nullptr, 100).isNull());
  for (const auto& c : cases) EXPECT_TRUE(RawPictureImage(Bytes(c.bytes), c.bytes.size()).isNull()) << c.what;
  // Encoding a null image gives an empty array, not a bare header.
  EXPECT_TRUE(EncodeRawPicture(QImage()).isEmpty());
}

TEST(RawPicture, TheBuiltPicturesShowExactlyTheirPngSources) {
  StyledTestApplication();
  // The application exists before the desktop resources are loaded and RawPicture looks them up by
  // name.
  LoadDesktopResources();
  const struct {
    const char* name;
    QSize size;
  } pictures[] = {{"splash", {480, 280}}, {"main_menu", {520, 360}}, {"about", {360, 160}}};
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.name);
    const QPixmap pixmap = RawPicture(QString::fromLatin1(picture.name));
    ASSERT_EQ(pixmap.size(), picture.size);
    const QImage source(QStringLiteral(WATTORA_PICTURES_DIR "/%1.png").arg(QLatin1String(picture.name)));
    ASSERT_FALSE(source.isNull());
    // Both sides are converted to ARGB32 first, so a difference in pixel format alone does not
    // fail the comparison.
    EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32), source.convertToFormat(QImage::Format_ARGB32));
    // Stored uncompressed and 4-byte aligned, so the pixels are used where they lie.
    const QResource resource(QStringLiteral(":/pictures/%1.raw").arg(QLatin1String(picture.name)));
    ASSERT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
    // The resource bytes are used in place: the pixel pointer is the resource data plus the
    // 16-byte header.
    EXPECT_EQ(RawPictureImage(resource.data(), resource.size()).constBits(), resource.data() + 16);
  }
  // An unknown name gives a null pixmap.
  EXPECT_TRUE(RawPicture(u"no_such_picture").isNull());
}

TEST(RawPicture, TheProgramIconHasEveryRenderedSize) {
  StyledTestApplication();
  const QIcon icon = ProgramIcon();
  // QList equality is ordered, so the icon must list exactly these five sizes, smallest first.
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
  const QImage large = icon.pixmap(128).toImage();
  EXPECT_EQ(large.pixelColor(0, 0).alpha(), 0) << "the corners are transparent";
  // The centre of the 128-pixel image is fully opaque.
  EXPECT_EQ(large.pixelColor(64, 64).alpha(), 255);
}

TEST(RawPicture, TheMainWindowShowsItsPictures) {
  StyledTestApplication();
  Fan window;
  // The labels show pixmaps of the main_menu and about pictures' sizes, 520 by 360 and 360 by 160.
  EXPECT_EQ(window.findChild<QLabel*>("MainMenuPicture")->pixmap().size(), QSize(520, 360));
  EXPECT_EQ(window.findChild<QLabel*>("GuidePicture")->pixmap().size(), QSize(360, 160));
}

}  // namespace
}  // namespace wattora
