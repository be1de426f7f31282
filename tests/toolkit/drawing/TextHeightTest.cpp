// The height of a line of text as the classic text metrics give it: the
// font's Windows ascent and descent, each scaled and rounded.
#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

#include "toolkit/drawing/TextHeight.h"

using toolkit::TextHeight;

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
  for (const Row& row : {Row{11, 13}, Row{14, 17}, Row{16, 19}, Row{21, 25}, Row{32, 39}}) {
    SCOPED_TRACE(row.pixels);
    EXPECT_EQ(TextHeight(WindowFontAt(row.pixels)), row.height);
  }
}

}  // namespace
