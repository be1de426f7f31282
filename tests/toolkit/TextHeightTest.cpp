// The height of a line of text as the classic text metrics give it: the
// font's Windows ascent and descent, each scaled and rounded.
#include <QApplication>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <vector>

#include "TextHeight.h"

namespace {

QFont WindowFontAt(int pixels) {
  QFont font = QApplication::font();
  font.setPixelSize(pixels);
  return font;
}

TEST(TextHeight, OfTheWindowFontAtTheDesignSizes) {
  ASSERT_EQ(QApplication::font().family(), QStringLiteral("Tahoma"));
  struct Row {
    int pixels;
    int height;
  };
  std::vector<int> metricsHeights;
  for (const Row& row : {Row{11, 13}, Row{14, 17}, Row{16, 19}, Row{21, 25}, Row{32, 39}}) {
    SCOPED_TRACE(row.pixels);
    EXPECT_EQ(TextHeight(WindowFontAt(row.pixels)), row.height);
    metricsHeights.push_back(QFontMetrics(WindowFontAt(row.pixels)).height());
  }
  // Qt's own line height is another measure, which the layout must not use.
  if (QGuiApplication::platformName() == QLatin1String("windows"))
    GTEST_SKIP() << "Windows' own font metrics give Tahoma the measured heights as its line height too";
  EXPECT_NE(metricsHeights, (std::vector<int>{13, 17, 19, 25, 39}));
}

}  // namespace
