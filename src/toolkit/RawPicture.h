#pragma once

#include <QByteArray>
#include <QImage>

// A picture stored as the pixels it is drawn with, so that showing it needs
// no image decoder: "RGB32PIX", the width and the height (32-bit little-endian
// each), then the rows top to bottom, each pixel 0xffRRGGBB as a 32-bit
// little-endian number (QImage::Format_RGB32 on a little-endian machine).
QByteArray EncodeRawPicture(const QImage& picture);
// A null image when the bytes are not such a picture.
QImage DecodeRawPicture(const QByteArray& bytes);
