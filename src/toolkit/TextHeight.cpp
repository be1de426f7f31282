/*
 * Gives a font's line height and ascent in whole pixels, from the font's own tables where they can
 * be read and from Qt's metrics otherwise. TextHeight() and TextAscent() draw on one cached
 * measurement, so a baseline and a height for the same font agree.
 */
#include "TextHeight.h"

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QtEndian>

#include <cmath>

namespace {

int BigEndianUnsigned16(const QByteArray& table, int offset) {
  return qFromBigEndian<quint16>(table.constData() + offset);
}

constexpr int kWinAscentOffset = 74;   // in the OS/2 table
constexpr int kWinDescentOffset = 76;
constexpr int kUnitsPerEmOffset = 18;  // in the head table

struct LineMetrics {
  int ascent;
  int descent;
};

LineMetrics MeasureLine(const QFont& font) {
  const QRawFont raw = QRawFont::fromFont(font);
  const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
  const QByteArray head = raw.isValid() ? raw.fontTable("head") : QByteArray();
  // Each value is two bytes long, so the tables must hold at least 78 and 20 bytes.
  if (os2.size() >= kWinDescentOffset + 2 && head.size() >= kUnitsPerEmOffset + 2) {
    const int unitsPerEm = BigEndianUnsigned16(head, kUnitsPerEmOffset);
    if (unitsPerEm > 0) {
      // Ascent and descent are rounded apart: at 10 pixels and 2000 units per em, 1920 and 520
      // units become 9.6 and 2.6, so 10 and 3. The height is then 13, though the unrounded sum is
      // 12.2.
      const double scale = raw.pixelSize() / unitsPerEm;
      return {static_cast<int>(std::lround(BigEndianUnsigned16(os2, kWinAscentOffset) * scale)),
              static_cast<int>(std::lround(BigEndianUnsigned16(os2, kWinDescentOffset) * scale))};
    }
  }
  const QFontMetricsF metrics(font);
  return {static_cast<int>(std::lround(metrics.ascent())), static_cast<int>(std::lround(metrics.descent()))};
}

// Reading the font tables is slow next to everything else a label does, and
// the window uses a handful of fonts only.
LineMetrics CachedLine(const QFont& font) {
  static QHash<QString, LineMetrics> lines;
  // The key covers the size as well as the family, so each size is measured separately.
  const QString key = font.key();
  const auto known = lines.constFind(key);
  if (known != lines.constEnd()) return *known;
  return *lines.insert(key, MeasureLine(font));
}

}  // namespace

int TextHeight(const QFont& font) {
  const LineMetrics line = CachedLine(font);
  return line.ascent + line.descent;
}

int TextAscent(const QFont& font) { return CachedLine(font).ascent; }
