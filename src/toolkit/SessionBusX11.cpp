#include "SessionBus.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <chrono>

#include "BusProbe.h"

namespace toolkit {
namespace {

// A bus answers its first greeting in well under a millisecond; this leaves
// room for a machine under heavy load and still shows the window soon.
constexpr std::chrono::milliseconds kBusAnswerWait{2000};

// The bus libdbus would connect to: the address given, or the standard
// place of a user's bus, where it looks first. Empty: none.
QByteArray SessionBusAddress() {
  const QByteArray given = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  if (!given.isEmpty()) return given;
  const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
  const QString standardPlace = runtimeDir + QStringLiteral("/bus");
  if (runtimeDir.isEmpty() || !QFileInfo::exists(standardPlace)) return {};
  return "unix:path=" + QFile::encodeName(standardPlace).toPercentEncoding("/");
}

}  // namespace

void AskForNoSessionBusWhereNoneAnswers() {
  const QByteArray address = SessionBusAddress();
  if (address.isEmpty() || BusIsSilent(address, kBusAnswerWait)) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void ExposeToScreenReadersStartedLater() {
  if (qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

}  // namespace toolkit
