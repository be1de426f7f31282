/*
 * Scales design pixels by measured text height over 13. Edges and sizes take that ratio directly;
 * fonts go through whole points at the stored density first. Results round to whole pixels.
 */
#include "toolkit/drawing/PixelDensity.h"

#include <cmath>

namespace toolkit {

namespace {
int Rounded(double value) { return static_cast<int>(std::lround(value)); }
}  // namespace

// Zero or negative arguments fall back to the design values, so FontPixels never divides by zero.
PixelDensity::PixelDensity(int screenDensity, int measuredTextHeight)
    : density_(screenDensity > 0 ? screenDensity : kDesignDensity),
      measured_(measuredTextHeight > 0 ? measuredTextHeight : kDesignTextHeight) {}

int PixelDensity::WindowFontPixels(int designPixels, int screenDensity) {
  return Rounded(designPixels * static_cast<double>(screenDensity) / kDesignDensity);
}

int PixelDensity::Edge(int value) const {
  return Scales() ? Rounded(value * static_cast<double>(measured_) / kDesignTextHeight) : value;
}

QRect PixelDensity::Rect(const QRect& designRect) const {
  const int left = Edge(designRect.left());
  const int top = Edge(designRect.top());
  // With a measured height of 16, left 10 and width 10 give edges 12 and 25, so rectangles sharing
  // an edge still meet.
  const int right = Edge(designRect.left() + designRect.width());
  const int bottom = Edge(designRect.top() + designRect.height());
  return QRect(left, top, right - left, bottom - top);
}

QSize PixelDensity::Size(const QSize& designSize) const {
  return QSize(Edge(designSize.width()), Edge(designSize.height()));
}

// A font is kept in points: its size at this density, scaled, then back to pixels.
int PixelDensity::FontPixels(int designPixels) const {
  if (!Scales()) return designPixels;
  // At density 96 and measured height 16, 11 pixels become 8 points, then 10 points, then 13
  // pixels.
  const int points = Rounded(designPixels * 72.0 / density_);
  const int scaledPoints = Rounded(points * static_cast<double>(measured_) / kDesignTextHeight);
  return Rounded(scaledPoints * static_cast<double>(density_) / 72.0);
}

}  // namespace toolkit
