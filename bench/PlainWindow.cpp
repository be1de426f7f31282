/*
 * Sets the style, palette and font for the whole application, and the title and size for one
 * window. The look needs an existing QApplication, because the font is loaded here.
 */
#include "bench/PlainWindow.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "toolkit/drawing/PixelDensity.h"
#include "toolkit/drawing/WindowFont.h"

using toolkit::LoadWindowFontFamily;
using toolkit::PixelDensity;

void SetUpPlainLook() {
  // An unavailable style gives null, which leaves the current style and palette in place.
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
  }
  QFont font(LoadWindowFontFamily());
  // A size in pixels, unlike one in points, does not vary with the screen's DPI.
  font.setPixelSize(PixelDensity::kDesignFontPixels);
  QApplication::setFont(font);
}

void SetUpPlainWindow(QWidget& window) {
  window.setWindowTitle(QStringLiteral("Vaardigheidstest"));
  window.resize(620, 579);
}
