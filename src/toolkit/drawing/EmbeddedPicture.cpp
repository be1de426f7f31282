#include "toolkit/drawing/EmbeddedPicture.h"

#include <QResource>
#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace toolkit {

namespace {

std::uint32_t Unsigned(const uchar* at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
  return value;
}

}  // namespace

// Such a BMP's pixels are laid out as QImage::Format_RGB32 or, where its
// header names the fourth byte alpha, Format_ARGB32: blue, green, red, the
// fourth byte, the top row first.
QImage UncompressedBmpPixels(const uchar* data, qint64 size) {
  // That layout is the image's bytes in memory only where the low byte comes first.
  if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN) return {};
  constexpr qint64 kHeaders = 14 + 40;
  if (size < kHeaders || std::memcmp(data, "BM", 2) != 0) return {};
  const std::uint32_t pixelsAt = Unsigned(data + 10, 4);
  const std::uint32_t infoSize = Unsigned(data + 14, 4);
  const auto width = static_cast<std::int32_t>(Unsigned(data + 18, 4));
  const auto height = static_cast<std::int32_t>(Unsigned(data + 22, 4));
  const std::uint32_t bitsPerPixel = Unsigned(data + 28, 2);
  const std::uint32_t compression = Unsigned(data + 30, 4);
  const std::uint32_t paletteSize = Unsigned(data + 46, 4);
  // Only rows stored top-down (a negative height) read straight into an image.
  if (infoSize < 40 || bitsPerPixel != 32 || paletteSize != 0 || width <= 0 || width > 0x4000 || height >= 0 ||
      height < -0x4000)
    return {};
  // Plain (0), or bit fields (3) in a header of version 4 or later that holds
  // the masks of all four channels: red, green, blue, alpha.
  constexpr qint64 kMasks = 14 + 40;
  constexpr std::uint32_t kChannels[] = {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000};
  bool alpha = false;
  if (compression == 3) {
    if (infoSize < 108 || size < kMasks + 16) return {};
    for (int channel = 0; channel < 4; ++channel)
      if (Unsigned(data + kMasks + 4 * channel, 4) != kChannels[channel]) return {};
    alpha = true;
  } else if (compression != 0) {
    return {};
  }
  const qint64 rows = -static_cast<qint64>(height);
  const qint64 bytesPerLine = static_cast<qint64>(width) * 4;
  if (pixelsAt < 14 + infoSize || pixelsAt > size || size - pixelsAt < rows * bytesPerLine) return {};
  const uchar* pixels = data + pixelsAt;
  if (!alpha) {
    // The unused byte must be 255, as QImage::Format_RGB32 has it.
    std::uint32_t common = 0xffffffff;
    for (qint64 at = 0; at < rows * bytesPerLine; at += 4) {
      std::uint32_t pixel;
      std::memcpy(&pixel, pixels + at, sizeof pixel);
      common &= pixel;
    }
    if ((common >> 24) != 0xff) return {};
  }
  // The image reads the resource's bytes where they are, read-only (the
  // program's own resources stay in memory while it runs); a copy where they
  // are not aligned as QImage wants its rows.
  const QImage inPlace(pixels, width, static_cast<int>(rows), static_cast<qsizetype>(bytesPerLine),
                       alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  return reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) == 0 ? inPlace : inPlace.copy();
}

QImage ReadPicture(const QString& file) {
  const QResource resource(file);
  if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
    QImage pixels = UncompressedBmpPixels(resource.data(), resource.size());
    if (!pixels.isNull()) return pixels;
  }
  return QImage(file);
}

}  // namespace toolkit
