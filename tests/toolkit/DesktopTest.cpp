// The window on a desktop of two monitors: the primary one, at 120 dpi, to
// the right of a second one (two-screens.json).
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>

#include "TForm.h"
#include "WindowDriving.h"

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

// Left and top are counted from the primary monitor's top-left corner.
TEST_F(TwoMonitors, WindowIsCentredOnTheWholeDesktopFromThePrimaryMonitorsCorner) {
  struct Row {
    QSize client;
    QPoint fromPrimary;  // of the outer window
  };
  // Outer windows two pixels wider on each side: (2304 − 624) ÷ 2 = 840,
  // (1024 − 583) ÷ 2 = 220.5; (2304 − 3004) ÷ 2 < 0.
  for (const Row& row : {Row{QSize(620, 579), QPoint(840, 220)}, Row{QSize(3000, 1200), QPoint(0, 0)}}) {
    SCOPED_TRACE(row.client.width());
    TForm form;
    form.SetClientSize(row.client.width(), row.client.height());
    ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

    ASSERT_EQ(form.frameGeometry().size(), row.client + QSize(4, 4));
    EXPECT_EQ(form.frameGeometry().topLeft(), primary->geometry().topLeft() + row.fromPrimary);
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

}  // namespace
