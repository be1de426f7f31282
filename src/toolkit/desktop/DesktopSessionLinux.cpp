#include "DesktopSession.h"

#include <QtGlobal>

#include "ComposeTable.h"

namespace toolkit {

void ChooseDesktopPlatform() {
  const QByteArray platform = PlatformForSession(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                                 qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"));
  if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
  for (const char* variable : {"QT_IM_MODULE", "QT_IM_MODULES"}) {
    const QByteArray modules = qgetenv(variable);
    if (!modules.isEmpty()) qputenv(variable, InputMethodForSession(modules));
  }
  UseAComposeTableForEveryLocale();
}

}  // namespace toolkit
