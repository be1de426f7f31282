// Scaling the 96-dpi layout: the window font by the density, and, when the
// measured text height is not 13, edges, client size and fonts by
// measured ÷ 13.
#include <gtest/gtest.h>

#include "toolkit/drawing/PixelDensity.h"

using toolkit::PixelDensity;

namespace {

TEST(PixelDensity, WindowFontFollowsTheScreenDensity) {
  struct Row {
    int dpi;
    int pixels;
  };
  for (const Row& row : {Row{96, 11}, Row{120, 14}, Row{144, 17}, Row{192, 22}}) {
    SCOPED_TRACE(row.dpi);
    EXPECT_EQ(PixelDensity::WindowFontPixels(11, row.dpi), row.pixels);
  }
}

TEST(PixelDensity, AtTheDesignHeightNothingScales) {
  const PixelDensity density(96, 13);
  EXPECT_FALSE(density.Scales());
  EXPECT_EQ(density.Rect(QRect(32, 30, 5, 19)), QRect(32, 30, 5, 19));
  EXPECT_EQ(density.Size(QSize(620, 579)), QSize(620, 579));
  EXPECT_EQ(density.FontPixels(16), 16);
  EXPECT_EQ(density.FontPixels(21), 21);
}

// 120 dpi: the 14-pixel window font measures 17.
TEST(PixelDensity, At120DpiEveryEdgeIsScaledAndRounded) {
  const PixelDensity density(120, 17);
  ASSERT_TRUE(density.Scales());
  struct Row {
    QRect design;
    QRect scaled;
  };
  for (const Row& row : {
           // 192·17/13 = 251.08, 409·17/13 = 534.85, 219·17/13 = 286.38
           Row{QRect(192, 192, 217, 27), QRect(251, 251, 284, 35)},
           // edges 41.85 and 48.38: 6 wide, although 5·17/13 = 6.54 would round to 7
           Row{QRect(32, 30, 5, 19), QRect(42, 39, 6, 25)},
           // 0 stays 0; 617·17/13 = 806.85 → 807, 577·17/13 = 754.54 → 755
           Row{QRect(0, 192, 617, 385), QRect(0, 251, 807, 504)},
       }) {
    SCOPED_TRACE(testing::Message() << row.design.x() << ", " << row.design.y());
    EXPECT_EQ(density.Rect(row.design), row.scaled);
  }
  // 620·17/13 = 810.77, 579·17/13 = 757.15
  EXPECT_EQ(density.Size(QSize(620, 579)), QSize(811, 757));
}

// Points at 120 dpi: px·72/120 rounded, ·17/13 rounded, ·120/72 rounded.
TEST(PixelDensity, At120DpiFontsAreScaledInWholePoints) {
  const PixelDensity density(120, 17);
  struct Row {
    int design;
    int scaled;
  };
  for (const Row& row : {Row{11, 15},    // 6.6 → 7 pt, 9.15 → 9 pt, 15
                         Row{16, 22},    // 9.6 → 10 pt, 13.08 → 13 pt, 21.67 → 22
                         Row{21, 28},    // 12.6 → 13 pt, 17 pt, 28.33 → 28
                         Row{32, 42}}) { // 19.2 → 19 pt, 24.85 → 25 pt, 41.67 → 42
    SCOPED_TRACE(row.design);
    EXPECT_EQ(density.FontPixels(row.design), row.scaled);
  }
}

// A font that measures 14 at 96 dpi scales the layout too.
TEST(PixelDensity, AMeasuredHeightOtherThan13ScalesEvenAt96Dpi) {
  const PixelDensity density(96, 14);
  ASSERT_TRUE(density.Scales());
  // 32·14/13 = 34.46, 37·14/13 = 39.85, 30·14/13 = 32.31, 49·14/13 = 52.77
  EXPECT_EQ(density.Rect(QRect(32, 30, 5, 19)), QRect(34, 32, 6, 21));
  // 12 pt, 12.92 → 13 pt, 17.33 → 17
  EXPECT_EQ(density.FontPixels(16), 17);
}

}  // namespace
