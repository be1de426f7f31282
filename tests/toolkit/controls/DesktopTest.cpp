// The window on desktops of two monitors: the primary one, at 120 dpi, to the
// right of a second one (two-screens.json); the primary one below a second one
// (two-screens-stacked.json).
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/WindowDriving.h"
#include "toolkit/controls/TForm.h"

using toolkit::PixelDensity;

namespace {

class TwoMonitors : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    primary = QGuiApplication::primaryScreen();
    ASSERT_EQ(primary->geometry(), QRect(1024, 0, 1280, 1024));
    ASSERT_EQ(primary->virtualGeometry(), QRect(0, 0, 2304, 1024));
  }

  QScreen* primary = nullptr;
};

// Left and top are counted from the primary monitor's top-left corner over the
// whole desktop's size; a window that would then hang past the desktop's right
// or bottom edge moves back just far enough, never past its left or top edge.
// Outer windows are two pixels wider on each side than their client area.
TEST_F(TwoMonitors, WindowIsCentredFromThePrimaryMonitorsCornerAndStaysOnTheDesktop) {
  struct Row {
    QSize client;
    QPoint outer;  // on the desktop
  };
  for (const Row& row : {
           // 1024 + (2304 − 204) ÷ 2 = 2074, right edge 2278: as the formula has it
           Row{QSize(200, 100), QPoint(2074, 460)},
           // 1024 + 840 = 1864 would hang 184 px off the right: 2304 − 624 = 1680;
           // (1024 − 583) ÷ 2 = 220.5
           Row{QSize(620, 579), QPoint(1680, 220)},
           // wider and higher than the desktop: at its top-left corner
           Row{QSize(3000, 1200), QPoint(0, 0)},
       }) {
    SCOPED_TRACE(row.client.width());
    TForm form;
    form.SetClientSize(row.client.width(), row.client.height());
    ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

    ASSERT_EQ(form.frameGeometry().size(), row.client + QSize(4, 4));
    EXPECT_EQ(form.frameGeometry().topLeft(), row.outer);
  }
}

// The 11-pixel design font becomes 14 pixels at 120 dpi and measures 17, so
// the layout grows by 17 ÷ 13.
TEST_F(TwoMonitors, DesignFontAndLayoutScaleWithThePrimaryMonitorsDensity) {
  TForm form;
  form.SetDesignFont(PixelDensity::kDesignFontPixels);

  EXPECT_EQ(form.font().pixelSize(), 14);
  ASSERT_TRUE(form.Density().Scales());
  EXPECT_EQ(form.Density().Rect(QRect(192, 192, 217, 27)), QRect(251, 251, 284, 35));
  EXPECT_EQ(form.Density().Size(QSize(620, 579)), QSize(811, 757));
  EXPECT_EQ(form.Density().FontPixels(16), 22);
}

// A 1024 × 768 monitor above the 1280 × 1024 primary one.
class StackedMonitors : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 768, 1280, 1024));
    ASSERT_EQ(QGuiApplication::primaryScreen()->virtualGeometry(), QRect(0, 0, 1280, 1792));
  }
};

TEST_F(StackedMonitors, WindowBelowTheDesktopsMiddleMovesUpJustFarEnough) {
  TForm form;
  form.SetClientSize(620, 579);
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

  // (1280 − 624) ÷ 2 = 328; 768 + (1792 − 583) ÷ 2 = 1372 would hang 163 px
  // below the desktop: 1792 − 583 = 1209.
  EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(328, 1209));
}

}  // namespace
