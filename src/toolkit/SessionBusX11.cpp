#include "SessionBus.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

namespace toolkit {

void AskForNoSessionBusWhereNoneRuns() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  // The standard place of a user's bus, where libdbus looks first.
  const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QStringLiteral("/bus"))) return;
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace toolkit
