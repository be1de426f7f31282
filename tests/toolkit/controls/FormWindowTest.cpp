// The window itself: title bar buttons, colour, and its place on the desktop
// when first shown.
#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/WindowDriving.h"
#include "toolkit/controls/TForm.h"

using toolkit::PixelDensity;
using toolkit::StartupShow;

namespace {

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

  EXPECT_EQ(form.backgroundRole(), QPalette::Button);
  const QImage client = form.grab().toImage();
  const QColor buttonFace = form.palette().color(QPalette::Button);
  for (const QPoint point : {QPoint(0, 0), QPoint(60, 40), QPoint(119, 79)}) {
    SCOPED_TRACE(testing::Message() << point.x() << ", " << point.y());
    EXPECT_EQ(client.pixelColor(point), buttonFace);
  }
}

struct Centring {
  const char* what;
  QSize client;
  QPoint outerCorner;
};

void PrintTo(const Centring& centring, std::ostream* out) { *out << centring.what; }

class FormCentring : public testing::TestWithParam<Centring> {};

// On the offscreen desktop of 800 × 800 with a frame of 2 pixels each side:
// left and top are (desktop − outer window size) ÷ 2, truncated, never negative.
TEST_P(FormCentring, FirstShowCentresTheOuterWindowOnTheDesktop) {
  if (QGuiApplication::platformName() != QLatin1String("offscreen"))
    GTEST_SKIP() << "the corners below are those of the offscreen desktop and its 2-pixel frame; "
                    "the real program's centring on Windows is checked under Wine";
  ASSERT_EQ(QGuiApplication::primaryScreen()->virtualGeometry(), QRect(0, 0, 800, 800));
  TForm form;
  form.SetClientSize(GetParam().client.width(), GetParam().client.height());
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

  EXPECT_EQ(form.size(), GetParam().client);
  ASSERT_EQ(form.frameGeometry().size(), GetParam().client + QSize(4, 4));
  EXPECT_EQ(form.frameGeometry().topLeft(), GetParam().outerCorner);
}

// (800 − 624) ÷ 2 = 88, (800 − 583) ÷ 2 = 108.5; (800 − 305) ÷ 2 = 247.5,
// (800 − 205) ÷ 2 = 297.5; (800 − 304) ÷ 2 = 248.
INSTANTIATE_TEST_SUITE_P(Sizes, FormCentring,
                         testing::Values(Centring{"Design", QSize(620, 579), QPoint(88, 108)},
                                         Centring{"OddSize", QSize(301, 201), QPoint(247, 297)},
                                         Centring{"WiderThanTheDesktop", QSize(2000, 300), QPoint(0, 248)},
                                         Centring{"LargerThanTheDesktop", QSize(2000, 1500), QPoint(0, 0)}),
                         [](const testing::TestParamInfo<Centring>& info) { return std::string(info.param.what); });

TEST(Form, CentresOnlyWhenFirstShown) {
  TForm form;
  form.SetClientSize(300, 200);
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  form.move(5, 7);
  form.hide();

  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

  EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(5, 7));
}

// A shortcut set to start the program minimised: the window is there, on the
// taskbar, but the window the participant was using stays active. The
// offscreen platform activates every window it shows, so the activation is
// checked on a real display (toolkit.xcb.activation).
TEST(StartupShow, MinimisedStartLeavesTheActivationWhereItWas) {
  if (QGuiApplication::platformName() == QLatin1String("windows"))
    GTEST_SKIP() << "on Windows the taskbar entry that owns the window is what starts minimised, hiding "
                    "the window until it is restored: checked on the real program (windows.program.show_request)";
  OtherWindow other;
  ASSERT_NO_FATAL_FAILURE(other.TakeActivation());
  TForm form;
  form.SetClientSize(300, 200);
  int firstActivations = 0;
  form.OnFirstActivation = [&] { ++firstActivations; };

  form.ShowAsRequested(StartupShow::MinimizedWithoutActivation);
  QApplication::processEvents();

  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.isMinimized());
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    GTEST_SKIP() << "the offscreen platform activates every window it shows";
  EXPECT_FALSE(form.isActiveWindow());
  EXPECT_EQ(firstActivations, 0);
}

TEST(StartupShow, MaximisedStartFillsTheScreenAndIsActivated) {
  TForm form;
  form.SetClientSize(300, 200);

  form.ShowAsRequested(StartupShow::Maximized);

  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_TRUE(form.isMaximized());
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  if (QGuiApplication::platformName() == QLatin1String("windows")) {
    // Windows puts a maximised window's borders past the edges of the screen:
    // its client area spans the whole width and reaches the bottom, below the
    // caption. (The frame Qt reports around it varies with Qt's and Wine's
    // versions; the client area is Windows' own.) Wine 10, for a window it
    // does not hand to a window manager, keeps the left and top border on
    // the screen: the client area is then as wide as the screen, a border
    // further right.
    const QRect client = form.geometry();
    EXPECT_EQ(client.width(), available.width());
    EXPECT_GE(client.left(), available.left());
    EXPECT_LT(client.left(), available.left() + 8);
    EXPECT_GE(client.bottom(), available.bottom());
    EXPECT_LT(client.bottom(), available.bottom() + 8);
    EXPECT_GT(client.top(), available.top());
    EXPECT_LT(client.top(), available.top() + available.height() / 4);
  } else {
    EXPECT_EQ(form.frameGeometry(), available);
  }
}

// Title bar and taskbar show the icon from the pictures the window was handed
// once it has been activated.
TEST(Form, PutsUpItsIconAtTheFirstActivation) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QStringList pictures = {folder.filePath(QStringLiteral("16.png")), folder.filePath(QStringLiteral("32.png"))};
  QImage small(16, 16, QImage::Format_RGB32);
  small.fill(Qt::red);
  ASSERT_TRUE(small.save(pictures[0]));
  QImage large(32, 32, QImage::Format_RGB32);
  large.fill(Qt::blue);
  ASSERT_TRUE(large.save(pictures[1]));
  TForm form;
  form.SetClientSize(300, 200);
  form.SetIcon(pictures);
  EXPECT_TRUE(form.windowIcon().isNull()) << "no icon before the first activation";

  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

  for (const QIcon& icon : {form.windowIcon(), form.windowHandle()->icon()}) {
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    EXPECT_EQ(icon.pixmap(16).toImage().pixel(8, 8), QColor(Qt::red).rgb());
    EXPECT_EQ(icon.pixmap(32).toImage().pixel(8, 8), QColor(Qt::blue).rgb());
  }
}

TEST(Form, DesignFontAtTheDesignDensityScalesNothing) {
  TForm form;
  ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96);

  form.SetDesignFont(PixelDensity::kDesignFontPixels);

  EXPECT_EQ(form.font().pixelSize(), 11);
  EXPECT_FALSE(form.Density().Scales());
}

}  // namespace
