#pragma once

#include <QImage>
#include <QString>

namespace toolkit {

// A picture from a file or the program's embedded resources. An embedded,
// uncompressed BMP of 32 bits per pixel with its rows top-down holds its
// pixels as the window draws them: those are taken as they are, with no
// image reader started and nothing decoded. Any other picture goes through
// Qt's image readers.
QImage ReadPicture(const QString& file);

// The pixels of such a BMP as they lie in `data`, which must outlive the
// image: 32 bits per pixel, rows top-down, and either the plain header with
// 255 in each pixel's unused byte, or bit fields naming red, green, blue and
// alpha in that order (a header of version 4 or later). A null image for any
// other bytes.
QImage UncompressedBmpPixels(const uchar* data, qint64 size);

}  // namespace toolkit
