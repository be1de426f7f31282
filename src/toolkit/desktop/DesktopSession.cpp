/*
 * Chooses a platform purely from the settings passed in, before Qt starts; the platformName()
 * questions mean something only once the application object exists.
 */
#include "toolkit/desktop/DesktopSession.h"

#include <QGuiApplication>
#include <QString>

namespace toolkit {

bool IsWaylandSession(const QByteArray& waylandDisplay, const QByteArray& sessionType) {
  return !waylandDisplay.isEmpty() || sessionType == "wayland";
}

QByteArray PlatformForSession(const QByteArray& chosen, const QByteArray& display,
                              const QByteArray& waylandDisplay, const QByteArray& sessionType) {
  if (!chosen.isEmpty()) return chosen;
  // Qt tries the platforms in order: native Wayland where XWayland fails.
  if (IsWaylandSession(waylandDisplay, sessionType) && !display.isEmpty()) return "xcb;wayland";
  // With WAYLAND_DISPLAY=wayland-0 but no DISPLAY this returns empty, as it does in a plain X11
  // session.
  return {};
}

bool WindowActivatesAfterFirstFrame() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool WindowFramedOnlyOnceMapped() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

}  // namespace toolkit
