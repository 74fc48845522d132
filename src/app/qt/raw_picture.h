#pragma once
// Pictures stored as the pixels Qt paints without conversion, so that showing one at start-up
// costs no image decoding and no image-format plugin. The build turns the PNG and SVG sources
// into this form (tools/raw_picture_tool.cpp) and compiles them uncompressed into the resource
// ":/pictures/", where the pixels are used in place.
//
// Layout: a 16-byte header (4 magic bytes, then width, height and pixel kind as 32-bit
// unsigned numbers in the machine's byte order: the file is made and read by the same build),
// then height rows of width 32-bit pixels, no padding.

#include <QImage>
#include <QPixmap>
#include <QStringView>

namespace wattora {

// The image in raw form: opaque pictures as QImage::Format_RGB32, others as
// QImage::Format_ARGB32_Premultiplied. Empty for a null image.
QByteArray EncodeRawPicture(const QImage& image);

// The picture in `data`, sharing those bytes when they are 4-byte aligned (they must then
// outlive the image), else copied. A null image when the header or the size is wrong.
QImage RawPictureImage(const uchar* data, qint64 size);

// The picture ":/pictures/NAME.raw"; a null pixmap when it is missing or damaged.
QPixmap RawPicture(QStringView name);

}  // namespace wattora
