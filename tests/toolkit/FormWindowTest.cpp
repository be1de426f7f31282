// The window itself: title bar buttons, colour, and its place on the desktop
// when first shown.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "FrameExtents.h"
#include "TForm.h"
#include "WindowDriving.h"

namespace {

// Builds a fresh TForm in each test and checks what the window itself shows: its flags, its
// background, its place on the desktop and its font at the design density. Tests that read pixels
// or positions set the client size first and then call ShowAndActivate, because the platform's
// frame is there to measure only once the window is up. FormCentring repeats one such test over
// several client sizes.
TEST(Form, TitleBarHasTheSystemMenuAndCloseButtonOnly) {
  TForm form;
  const Qt::WindowFlags flags = form.windowFlags();
  EXPECT_EQ(form.windowType(), Qt::Window);
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  // Without this hint the platform adds its default buttons back.
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
}

TEST(Form, BareClientAreaShowsTheButtonFaceColour) {
  TForm form;
  form.SetClientSize(120, 80);
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

  // The role is checked apart from the pixels: where a palette gives two roles the same colour,
  // the pixels alone would not tell which one the form uses.
  EXPECT_EQ(form.backgroundRole(), QPalette::Button);
  const QImage client = form.grab().toImage();
  const QColor buttonFace = form.palette().color(QPalette::Button);
  // First pixel, middle and last pixel: counted from 0, the far corner of 120 × 80 is (119, 79).
  for (const QPoint point : {QPoint(0, 0), QPoint(60, 40), QPoint(119, 79)}) {
    SCOPED_TRACE(testing::Message() << point.x() << ", " << point.y());
    EXPECT_EQ(client.pixelColor(point), buttonFace);
  }
}

struct Centring {
  // Also ends the test's name, so each value must be unique and hold only letters, digits and
  // underscores.
  const char* what;
  QSize client;
};

void PrintTo(const Centring& centring, std::ostream* out) { *out << centring.what; }

class FormCentring : public testing::TestWithParam<Centring> {};

// Left and top: (desktop − outer window size) ÷ 2, truncated, never negative.
TEST_P(FormCentring, FirstShowCentresTheOuterWindowOnTheDesktop) {
  TForm form;
  form.SetClientSize(GetParam().client.width(), GetParam().client.height());
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

  const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
  // The frame as the platform has put it round the window (on Windows that
  // can differ from Qt's reckoning by a pixel or two).
  const QRect frame = form.geometry().marginsAdded(FrameExtents(form));
  if (QGuiApplication::platformName() == QLatin1String("windows") &&
      (frame.width() > desktop.width() || GetParam().client.width() > desktop.width()))
    GTEST_SKIP() << "Windows keeps a window within the size of the screen (its maximum tracking size)";
  EXPECT_EQ(form.size(), GetParam().client);
  // Without borders, 301 pixels on a desktop 1024 wide give 723 / 2 = 361; 2000 pixels give -976 /
  // 2 = -488, which max raises to 0.
  EXPECT_EQ(frame.topLeft(), QPoint(std::max(0, (desktop.width() - frame.width()) / 2),
                                    std::max(0, (desktop.height() - frame.height()) / 2)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FormCentring,
                         testing::Values(Centring{"Design", QSize(620, 579)}, Centring{"OddSize", QSize(301, 201)},
                                         Centring{"WiderThanTheDesktop", QSize(2000, 300)},
                                         Centring{"LargerThanTheDesktop", QSize(2000, 1500)}),
                         [](const testing::TestParamInfo<Centring>& info) { return std::string(info.param.what); });

TEST(Form, CentresOnlyWhenFirstShown) {
  TForm form;
  form.SetClientSize(300, 200);
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  form.move(5, 7);
  form.hide();

  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

  // move() places a window's outer corner, frame included, so frameGeometry() is what must still
  // say (5, 7) after the second show.
  EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(5, 7));
}

TEST(Form, DesignFontAtTheDesignDensityScalesNothing) {
  TForm form;
  // Both expectations below are meant for 96 dots per inch, so another density ends the test here.
  ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96);

  form.SetDesignFont(11);

  EXPECT_EQ(form.font().pixelSize(), 11);
  EXPECT_FALSE(form.Density().Scales());
}

}  // namespace
