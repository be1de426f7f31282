#pragma once

#include <QRect>
#include <QSize>

namespace toolkit {

// Scales a layout designed at 96 dots per inch to the screen it runs on.
// The window's font height is first scaled by the density; if the measured
// text height of that font differs from the design's 13 pixels, every edge,
// the client size and every font grow by measured ÷ 13.
class PixelDensity {
 public:
  static constexpr int kDesignDensity = 96;
  // The window font's pixel height in the design, and its text height there.
  static constexpr int kDesignFontPixels = 11;
  static constexpr int kDesignTextHeight = 13;

  PixelDensity(int screenDensity, int measuredTextHeight);

  // The window font's pixel height at a screen density.
  static int WindowFontPixels(int designPixels, int screenDensity);

  bool Scales() const { return measured_ != kDesignTextHeight; }
  QRect Rect(const QRect& designRect) const;   // edges scaled, not the size
  QSize Size(const QSize& designSize) const;
  int FontPixels(int designPixels) const;

 private:
  int Edge(int value) const;

  int density_;
  int measured_;
};

}  // namespace toolkit
