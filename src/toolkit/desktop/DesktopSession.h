#pragma once

#include <QByteArray>

namespace toolkit {

// The Linux desktop the program meets: an X11 or a Wayland session. Qt's
// platform (QT_QPA_PLATFORM) is settled before Qt starts, so that every
// session gives the participant the window an X server gives.
void ChooseQtPlatform();

// A Wayland session: WAYLAND_DISPLAY set, or XDG_SESSION_TYPE=wayland.
bool IsWaylandSession(const QByteArray& waylandDisplay, const QByteArray& sessionType);

// The platform Qt is asked for (QT_QPA_PLATFORM) on a desktop whose session
// has these settings. A platform the user chose stays. On a Wayland session
// that also offers an X display (XWayland) the program runs through it, and
// natively where that display cannot be reached: only there is the window
// placed by the rule of the program, with its title bar's buttons as asked.
// Empty: Qt's own choice.
QByteArray PlatformForSession(const QByteArray& chosen, const QByteArray& display,
                              const QByteArray& waylandDisplay, const QByteArray& sessionType);

// True where the window system activates a window only once it has shown a
// first frame (Wayland): there the window must not wait for its activation
// before it paints.
bool WindowActivatesAfterFirstFrame();

// True where a window manager puts its frame round a window only once the
// window is mapped (X11): before that there is no frame to ask the server for.
// Windows gives a window its frame as it is made.
bool WindowFramedOnlyOnceMapped();

}  // namespace toolkit
