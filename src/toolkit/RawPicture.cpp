/*
 * Converts between a QImage and a byte layout without row padding, so the header alone fixes the
 * total length. Encoding goes through Format_RGB32, which drops transparency. Decoding checks the
 * magic, the dimensions and the exact length before it allocates the picture.
 */
#include "RawPicture.h"

#include <QtEndian>

#include <cstring>

namespace {
constexpr char kMagic[8] = {'R', 'G', 'B', '3', '2', 'P', 'I', 'X'};
// 16 bytes: the magic, then two 32-bit dimensions.
constexpr qsizetype kHeaderSize = sizeof kMagic + 8;
}  // namespace

QByteArray EncodeRawPicture(const QImage& picture) {
  const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
  QByteArray bytes(kMagic, sizeof kMagic);
  const quint32 size[2] = {qToLittleEndian(quint32(pixels.width())), qToLittleEndian(quint32(pixels.height()))};
  bytes.append(reinterpret_cast<const char*>(size), sizeof size);
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* row = reinterpret_cast<const quint32*>(pixels.constScanLine(y));
    for (int x = 0; x < pixels.width(); ++x) {
      const quint32 pixel = qToLittleEndian(row[x]);
      bytes.append(reinterpret_cast<const char*>(&pixel), sizeof pixel);
    }
  }
  return bytes;
}

QImage DecodeRawPicture(const QByteArray& bytes) {
  if (bytes.size() < kHeaderSize || std::memcmp(bytes.constData(), kMagic, sizeof kMagic) != 0) return {};
  const auto* header = reinterpret_cast<const uchar*>(bytes.constData()) + sizeof kMagic;
  const quint32 width = qFromLittleEndian<quint32>(header);
  const quint32 height = qFromLittleEndian<quint32>(header + 4);
  // The cap keeps both dimensions within int for the casts below; a 2 by 3 picture needs exactly
  // 24 bytes after the header, so shorter or longer data is refused.
  if (width == 0 || height == 0 || width > 32768 || height > 32768 ||
      bytes.size() - kHeaderSize != qsizetype(width) * height * 4)
    return {};
  QImage picture(int(width), int(height), QImage::Format_RGB32);
  const char* pixels = bytes.constData() + kHeaderSize;
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<quint32*>(picture.scanLine(y));
    // Where memory has the stored byte order, a row is copied whole; otherwise each pixel is
    // converted.
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
      std::memcpy(row, pixels + qsizetype(y) * width * 4, width * 4);
    } else {
      for (quint32 x = 0; x < width; ++x)
        row[x] = qFromLittleEndian<quint32>(pixels + (qsizetype(y) * width + x) * 4);
    }
  }
  return picture;
}
