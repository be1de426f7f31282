#include "toolkit/drawing/TextHeight.h"

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>

#include <cmath>

namespace toolkit {

namespace {

// Byte by byte: GCC 14 with the sanitizers cannot see that the caller checked
// the size, and warns of a read past the empty array's one byte.
int BigEndianUnsigned16(const QByteArray& table, int offset) {
  return (static_cast<uchar>(table.at(offset)) << 8) | static_cast<uchar>(table.at(offset + 1));
}

constexpr int kWinAscentOffset = 74;   // in the OS/2 table
constexpr int kWinDescentOffset = 76;
constexpr int kUnitsPerEmOffset = 18;  // in the head table

struct LineMetrics {
  int ascent;
  int descent;
};

// A face's line metrics in font units, the same at every size, and the pixel
// size of the font they were read from.
struct FaceMetrics {
  bool found = false;
  int winAscent = 0;
  int winDescent = 0;
  int unitsPerEm = 0;
  double pixelSize = 0;
};

FaceMetrics ReadFace(const QFont& font) {
  const QRawFont raw = QRawFont::fromFont(font);
  const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
  const QByteArray head = raw.isValid() ? raw.fontTable("head") : QByteArray();
  if (os2.size() < kWinDescentOffset + 2 || head.size() < kUnitsPerEmOffset + 2) return {};
  const int unitsPerEm = BigEndianUnsigned16(head, kUnitsPerEmOffset);
  if (unitsPerEm <= 0) return {};
  return {true, BigEndianUnsigned16(os2, kWinAscentOffset), BigEndianUnsigned16(os2, kWinDescentOffset), unitsPerEm,
          raw.pixelSize()};
}

LineMetrics MeasureLine(const QFont& font) {
  const QFontMetricsF metrics(font);
  return {static_cast<int>(std::lround(metrics.ascent())), static_cast<int>(std::lround(metrics.descent()))};
}

LineMetrics Scaled(const FaceMetrics& face, double pixels) {
  const double scale = pixels / face.unitsPerEm;
  return {static_cast<int>(std::lround(face.winAscent * scale)), static_cast<int>(std::lround(face.winDescent * scale))};
}

// Reading a face's tables means loading the font at its size, slow next to
// everything else a label does; the window uses a handful of sizes of one
// face. A font set in pixels is looked up by its face alone and its tables
// are read once for all its sizes.
LineMetrics CachedLine(const QFont& font) {
  static QHash<QFont, LineMetrics> lines;
  static QHash<QFont, FaceMetrics> faces;
  const auto known = lines.constFind(font);
  if (known != lines.constEnd()) return *known;
  LineMetrics line{};
  const int pixels = font.pixelSize();
  if (pixels > 0) {
    QFont face = font;
    face.setPixelSize(1);
    auto metrics = faces.constFind(face);
    if (metrics == faces.constEnd()) metrics = faces.insert(face, ReadFace(font));
    line = metrics->found ? Scaled(*metrics, pixels) : MeasureLine(font);
  } else {
    const FaceMetrics metrics = ReadFace(font);
    line = metrics.found ? Scaled(metrics, metrics.pixelSize) : MeasureLine(font);
  }
  return *lines.insert(font, line);
}

}  // namespace

int TextHeight(const QFont& font) {
  const LineMetrics line = CachedLine(font);
  return line.ascent + line.descent;
}

int TextAscent(const QFont& font) { return CachedLine(font).ascent; }

}  // namespace toolkit
