#include "DesktopSession.h"

#include <QGuiApplication>
#include <QList>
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
  return {};
}

QByteArray InputMethodForSession(const QByteArray& chosen) {
  QList<QByteArray> modules;
  for (const QByteArray& module : chosen.split(';')) {
    const bool server = module == "ibus" || module == "fcitx" || module == "fcitx5";
    const QByteArray taken = server ? QByteArray("compose") : module;
    if (!modules.contains(taken)) modules.append(taken);
  }
  return modules.join(';');
}

bool WindowActivatesAfterFirstFrame() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool WindowFramedOnlyOnceMapped() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

}  // namespace toolkit
