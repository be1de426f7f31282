// The window system and input method the program asks Qt for, from the
// session's settings: XWayland where a Wayland session offers it and the user
// chose no platform; Qt's compose table in place of the desktops' input-method
// servers.
#include <QByteArray>

#include <gtest/gtest.h>

#include <string>

#include "toolkit/desktop/DesktopSession.h"
#include "toolkit/input/InputMethod.h"

using toolkit::InputMethodForSession;
using toolkit::PlatformForSession;

namespace {

// Two tables of session settings and the expected answers, one for the platform and one for the
// input method. Each row becomes a test that passes its settings straight to the function as
// arguments, so the environment the tests run in plays no part. An empty string stands for a
// setting that is not there or, as the answer, for asking Qt for nothing.
struct PlatformRow {
  const char* name;
  const char* chosen;
  const char* display;
  const char* waylandDisplay;
  const char* sessionType;
  const char* asked;
};

class Platform : public ::testing::TestWithParam<PlatformRow> {};

TEST_P(Platform, IsXWaylandOnAWaylandSessionUnlessTheUserChoseOne) {
  const PlatformRow& row = GetParam();
  // The result is turned into a std::string so that the comparison with the row's C string is by
  // content, not by pointer.
  EXPECT_EQ(PlatformForSession(row.chosen, row.display, row.waylandDisplay, row.sessionType).toStdString(),
            row.asked);
}

// Either the Wayland display or the session type marks a Wayland session, but an X display is
// needed too before xcb is put first. Qt tries such a list in order, so wayland remains as the
// fallback. A choice by the user comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Sessions, Platform,
    ::testing::Values(
        PlatformRow{"X11Session", "", ":0", "", "x11", ""},
        PlatformRow{"NoSessionType", "", ":0", "", "", ""},
        PlatformRow{"WaylandWithXWayland", "", ":0", "wayland-0", "wayland", "xcb;wayland"},
        PlatformRow{"WaylandDisplayOnlyWithXWayland", "", ":0", "wayland-0", "", "xcb;wayland"},
        PlatformRow{"WaylandSessionTypeOnlyWithXWayland", "", ":1", "", "wayland", "xcb;wayland"},
        PlatformRow{"WaylandWithoutXWayland", "", "", "wayland-0", "wayland", ""},
        PlatformRow{"UserChoseWayland", "wayland", ":0", "wayland-0", "wayland", "wayland"},
        PlatformRow{"UserChoseXcb", "xcb", ":0", "wayland-0", "wayland", "xcb"},
        PlatformRow{"UserChoseOffscreen", "offscreen", "", "", "", "offscreen"}),
    [](const ::testing::TestParamInfo<PlatformRow>& info) { return std::string(info.param.name); });

struct InputMethodRow {
  const char* name;
  const char* chosen;
  const char* asked;
};

class InputMethod : public ::testing::TestWithParam<InputMethodRow> {};

TEST_P(InputMethod, ServersGiveWayToTheComposeTable) {
  EXPECT_EQ(InputMethodForSession(GetParam().chosen).toStdString(), GetParam().asked);
}

// Entries of a list are judged one by one and as whole names: "wayland;ibus" keeps its first
// entry, "ibusx" is not taken for ibus, and two servers give a single "compose", not one each.
INSTANTIATE_TEST_SUITE_P(
    Modules, InputMethod,
    ::testing::Values(InputMethodRow{"IBus", "ibus", "compose"}, InputMethodRow{"Fcitx", "fcitx", "compose"},
                      InputMethodRow{"Fcitx5", "fcitx5", "compose"}, InputMethodRow{"Compose", "compose", "compose"},
                      InputMethodRow{"VirtualKeyboard", "qtvirtualkeyboard", "qtvirtualkeyboard"},
                      InputMethodRow{"ListWithWaylandFirst", "wayland;ibus", "wayland;compose"},
                      InputMethodRow{"ListOfBothServers", "ibus;fcitx", "compose"},
                      InputMethodRow{"NamedAlike", "ibusx", "ibusx"}),
    [](const ::testing::TestParamInfo<InputMethodRow>& info) { return std::string(info.param.name); });

}  // namespace
