// Captions are drawn whole: every letter's ink spans at least the columns the
// font says the letter covers. (Drawn without antialiasing, Windows' 11-pixel
// text under Wine lost the leftmost column of every letter.)
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "TButton.h"
#include "TForm.h"

namespace {

// The first and last column with any ink, -1 -1 when none.
std::pair<int, int> InkColumns(const QImage& image) {
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

}  // namespace

TEST(CaptionInk, EveryLetterOfAButtonCaptionIsDrawnAsWideAsTheFontMeasuresIt) {
  if (QGuiApplication::platformName() == QLatin1String("windows"))
    GTEST_SKIP() << "GDI measures the box of the smoothed letter, wider than the one it draws unsmoothed: "
                    "CaptionInkWindows compares with GDI's own drawing there";
  TForm form;
  TButton button(&form);
  const QString caption = QStringLiteral("Klik hier om te starten");
  button.SetCaption(caption.toStdString());
  const QFont font = button.font();
  const QFontMetrics metrics(font);
  for (const QChar letter : caption) {
    if (letter.isSpace()) continue;
    SCOPED_TRACE(QString(letter).toStdString());
    QImage image(4 * metrics.height(), 2 * metrics.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    const QPoint origin(metrics.height(), metrics.height() + metrics.ascent() / 2);
    {
      QPainter painter(&image);
      painter.setFont(font);
      painter.setPen(Qt::black);
      painter.drawText(origin, QString(letter));
    }
    const QRect measured = metrics.boundingRect(letter);
    const auto [first, last] = InkColumns(image);
    ASSERT_GE(first, 0) << "no ink at all";
    EXPECT_LE(first, origin.x() + measured.left());
    EXPECT_GE(last - first + 1, measured.width());
  }
}
