/*
 * Settles Qt's platform from the environment; it must run before the application object is made,
 * which reads QT_QPA_PLATFORM.
 */
#include "toolkit/desktop/DesktopSession.h"

#include <QtGlobal>

namespace toolkit {

void ChooseQtPlatform() {
  const QByteArray platform = PlatformForSession(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                                 qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"));
  if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}

}  // namespace toolkit
