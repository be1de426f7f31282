// Uncompressed BMPs are taken as they lie in memory: exactly the picture Qt's
// own BMP reader makes of the same bytes, and any BMP that is not laid out as
// the window draws it is left to Qt's readers.
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "toolkit/drawing/EmbeddedPicture.h"

using toolkit::UncompressedBmpPixels;

namespace {

// Builds small BMP files in memory and compares what UncompressedBmpPixels makes of them with Qt's
// own reading. A Bmp describes the file, Encode turns it into bytes, and each Case says whether
// those bytes must be taken as they lie or refused with a null image. For accepted files the test
// also checks where the pixels are, because the image may point into the encoded bytes.
constexpr std::array<std::uint32_t, 4> kRgba = {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000};

// The defaults describe a file that is accepted, so a case names only what differs. Designated
// initializers must follow the order of these fields.
struct Bmp {
  int width = 5;
  int height = -3;  // negative: rows top-down
  int bitsPerPixel = 32;
  int compression = 0;
  int infoSize = 40;
  std::array<std::uint32_t, 4> masks = kRgba;  // red, green, blue, alpha: version 4 headers
  int pixelsAt = 64;  // a gap after the headers, as the logo has
  int unused = 255;   // the fourth byte; -1: a different alpha in each pixel
  int cutAtEnd = 0;
};

// Writes the low count bytes of value, lowest first, as BMP headers store numbers: 64 in four
// bytes becomes 40 00 00 00 in hex, and a height of -3 becomes FD FF FF FF. The vector must
// already reach at + count.
void Put(std::vector<uchar>& bytes, std::size_t at, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes[at + i] = static_cast<uchar>(value >> (8 * i));
}

// Every pixel its own colour, so a shifted row or column shows.
std::vector<uchar> Encode(const Bmp& bmp) {
  const int rows = bmp.height < 0 ? -bmp.height : bmp.height;
  const int bytesPerPixel = bmp.bitsPerPixel / 8;
  // Rows are padded to a multiple of four bytes: five pixels take 15 bytes at 24 bits, rounded up
  // to 16, and exactly 20 at 32 bits.
  const int bytesPerLine = (bmp.width * bytesPerPixel + 3) / 4 * 4;
  std::vector<uchar> bytes(static_cast<std::size_t>(bmp.pixelsAt + rows * bytesPerLine), 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
  Put(bytes, 10, static_cast<std::uint32_t>(bmp.pixelsAt), 4);
  Put(bytes, 14, static_cast<std::uint32_t>(bmp.infoSize), 4);
  Put(bytes, 18, static_cast<std::uint32_t>(bmp.width), 4);
  Put(bytes, 22, static_cast<std::uint32_t>(bmp.height), 4);
  Put(bytes, 26, 1, 2);
  Put(bytes, 28, static_cast<std::uint32_t>(bmp.bitsPerPixel), 2);
  Put(bytes, 30, static_cast<std::uint32_t>(bmp.compression), 4);
  Put(bytes, 34, static_cast<std::uint32_t>(rows * bytesPerLine), 4);
  // Only the longer headers have room for the masks. With the 40-byte header they are left out
  // even when the compression field says bit fields.
  if (bmp.infoSize >= 108) {
    for (std::size_t channel = 0; channel < 4; ++channel) Put(bytes, 54 + 4 * channel, bmp.masks[channel], 4);
    Put(bytes, 70, 0x57696e20, 4);  // "Win ": the Windows colour space
  }
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < bmp.width; ++column) {
      const std::size_t at = static_cast<std::size_t>(bmp.pixelsAt + row * bytesPerLine + column * bytesPerPixel);
      // The factors keep every channel within a byte for the default 5 by 3 picture: red, for one,
      // falls from 200 to 200 - 120 - 40 = 40, and the varying alpha from 255 to 37.
      bytes[at] = static_cast<uchar>(10 + 40 * column);  // blue
      bytes[at + 1] = static_cast<uchar>(20 + 60 * row);  // green
      bytes[at + 2] = static_cast<uchar>(200 - 30 * column - 20 * row);  // red
      if (bytesPerPixel == 4) bytes[at + 3] = static_cast<uchar>(bmp.unused >= 0 ? bmp.unused : 255 - 50 * column - 9 * row);
    }
  // Cut only after the headers are written, so they still state the full size: 123 bytes are left
  // of 124, and only the length passed along tells.
  bytes.resize(bytes.size() - static_cast<std::size_t>(bmp.cutAtEnd));
  return bytes;
}

// The format is named, so Qt's BMP reader does the decoding; the result is the reference for the
// comparison.
QImage QtsReading(const std::vector<uchar>& bytes) {
  return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
}

struct Case {
  const char* name;
  Bmp bmp;
  bool takenAsItLies;
};

// GoogleTest finds this by argument type and prints the case's name instead of the struct's raw
// bytes.
void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

class UncompressedBmp : public testing::TestWithParam<Case> {};

TEST_P(UncompressedBmp, TakenAsItLiesOnlyWhenLaidOutAsTheWindowDrawsIt) {
  const std::vector<uchar> bytes = Encode(GetParam().bmp);
  // An accepted image can refer to the memory of bytes, so bytes has to outlive it and must not be
  // resized meanwhile.
  const QImage pixels = UncompressedBmpPixels(bytes.data(), static_cast<qint64>(bytes.size()));
  if (!GetParam().takenAsItLies) {
    EXPECT_TRUE(pixels.isNull());
    return;
  }
  const QImage qts = QtsReading(bytes);
  ASSERT_FALSE(qts.isNull());
  ASSERT_FALSE(pixels.isNull());
  EXPECT_EQ(pixels.format(), qts.format());
  ASSERT_EQ(pixels.size(), qts.size());
  for (int y = 0; y < qts.height(); ++y)
    for (int x = 0; x < qts.width(); ++x) {
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      EXPECT_EQ(pixels.pixel(x, y), qts.pixel(x, y));
    }
  // Read where the bytes lie: nothing decoded, nothing copied; copied only
  // where they are not aligned as an image's rows must be.
  const uchar* lie = bytes.data() + GetParam().bmp.pixelsAt;
  // Pixels at 138 are two bytes off a multiple of four when the buffer itself is aligned, so that
  // case takes the second branch.
  if (reinterpret_cast<std::uintptr_t>(lie) % 4 == 0)
    EXPECT_EQ(pixels.constBits(), lie);
  else
    EXPECT_NE(pixels.constBits(), lie);
}

// The plain headers end at 14 + 40 = 54, so 56 is the first aligned place after them, and 50 lies
// inside them.
INSTANTIATE_TEST_SUITE_P(
    Bmp, UncompressedBmp,
    testing::Values(Case{"TopDown32Bit", {}, true},
                    Case{"TopDownRightAfterTheHeaders", {.pixelsAt = 56}, true},
                    Case{"OnePixel", {.width = 1, .height = -1}, true},
                    Case{"BottomUp", {.height = 3}, false},
                    Case{"TwentyFourBits", {.bitsPerPixel = 24}, false},
                    Case{"AlphaInBitFields", {.compression = 3, .infoSize = 108, .pixelsAt = 128, .unused = -1}, true},
                    Case{"UnalignedRightAfterTheVersion5Header", {.compression = 3, .infoSize = 124, .pixelsAt = 138, .unused = -1}, true},
                    Case{"BitFieldsAfterThePlainHeader", {.compression = 3}, false},
                    Case{"BitFieldsBlueFirst",
                         {.compression = 3, .infoSize = 108, .masks = {0x000000ff, 0x0000ff00, 0x00ff0000, 0xff000000},
                          .pixelsAt = 128, .unused = -1},
                         false},
                    Case{"BitFieldsWithoutAlpha",
                         {.compression = 3, .infoSize = 108, .masks = {0x00ff0000, 0x0000ff00, 0x000000ff, 0},
                          .pixelsAt = 128},
                         false},
                    Case{"UnusedByteNot255", {.unused = 0}, false},
                    Case{"LastRowCutShort", {.cutAtEnd = 1}, false},
                    Case{"PixelsBeforeTheHeadersEnd", {.pixelsAt = 50}, false},
                    Case{"NoRows", {.height = 0}, false},
                    Case{"NoColumns", {.width = 0}, false}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The buffer is complete each time and only the stated size shrinks: nothing, the two letters, the
// file header alone, and one byte short of the 54 that both headers need.
TEST(UncompressedBmp, HeadersCutShortAreNoPicture) {
  const std::vector<uchar> bytes = Encode({});
  for (const qint64 size : {qint64{0}, qint64{2}, qint64{14}, qint64{53}})
    EXPECT_TRUE(UncompressedBmpPixels(bytes.data(), size).isNull()) << size;
}

}  // namespace
