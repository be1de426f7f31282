// The platform setting the program starts Qt with on Windows: GDI draws the
// text unless the setting already names an engine or another platform.
#include <QByteArray>
#include <QByteArrayList>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <string>

#include "toolkit/drawing/WindowFont.h"

using toolkit::WithGdiTextEngine;

namespace {

struct EngineRow {
  const char* name;
  const char* asked;
  const char* started;
};

class GdiTextEngine : public ::testing::TestWithParam<EngineRow> {};

TEST_P(GdiTextEngine, IsAddedToTheWindowsPlatformOnly) {
  EXPECT_EQ(WithGdiTextEngine(GetParam().asked).toStdString(), GetParam().started);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, GdiTextEngine,
    ::testing::Values(
        EngineRow{"Unset", "", "windows:fontengine=gdi"},
        EngineRow{"Windows", "windows", "windows:fontengine=gdi"},
        EngineRow{"WindowsWithAnOption", "windows:darkmode=0", "windows:darkmode=0:fontengine=gdi"},
        EngineRow{"EngineNamed", "windows:fontengine=freetype", "windows:fontengine=freetype"},
        EngineRow{"EngineNamedAfterAnOption", "windows:darkmode=0:fontengine=directwrite",
                  "windows:darkmode=0:fontengine=directwrite"},
        EngineRow{"PlatformNamedAlike", "windowsx", "windowsx"},
        EngineRow{"Offscreen", "offscreen", "offscreen"},
        EngineRow{"OffscreenWithAnOption", "offscreen:configfile=two-screens.json",
                  "offscreen:configfile=two-screens.json"},
        EngineRow{"Xcb", "xcb", "xcb"}),
    [](const ::testing::TestParamInfo<EngineRow>& info) { return std::string(info.param.name); });

#ifdef Q_OS_WIN
// What the start-up left for Qt's windows platform, which the suite was asked
// for as the program is: GDI, whichever engine this Qt picks by itself.
TEST(GdiTextEngineAtStart, IsNamedInThePlatformSettingQtStartedWith) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("windows"));
  const QByteArray setting = qgetenv("QT_QPA_PLATFORM");
  EXPECT_TRUE(setting.split(':').contains("fontengine=gdi")) << setting.toStdString();
}
#endif

}  // namespace
