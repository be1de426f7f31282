#include "toolkit/desktop/SessionBus.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <chrono>
#include <optional>

#include "toolkit/desktop/BusProbe.h"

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

// The launcher's answer on the session bus with the accessibility bus's
// address, while it is awaited.
std::optional<QDBusPendingCall>& AccessibilityBusAnswer() {
  static std::optional<QDBusPendingCall> answer;
  return answer;
}

}  // namespace

void AskForNoSessionBusWhereNoneAnswers() {
  const QByteArray address = SessionBusAddress();
  if (address.isEmpty() || BusIsSilent(address, kBusAnswerWait)) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

// The launcher is not started for this: where none runs, Qt's bridge waits
// for one to appear.
void AskWhereTheAccessibilityBusIs() {
  if (!qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS")) return;
  QDBusConnection sessionBus = QDBusConnection::sessionBus();
  if (!sessionBus.isConnected()) return;
  QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                    QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
  ask.setAutoStartService(false);
  AccessibilityBusAnswer() = sessionBus.asyncCall(ask, static_cast<int>(kBusAnswerWait.count()));
}

void ExposeToScreenReadersStartedLater() {
  if (!qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS")) return;
  QByteArray address;
  if (std::optional<QDBusPendingCall>& answer = AccessibilityBusAnswer()) {
    answer->waitForFinished();
    const QDBusPendingReply<QString> reply(*answer);
    answer.reset();
    if (reply.isValid()) address = reply.value().toUtf8();
  }
  if (!address.isEmpty() && BusIsSilent(address, kBusAnswerWait)) {
    // Qt's bridge would connect to it on the main thread, whatever the
    // switches say, when the launcher has put its address on the X root
    // window: it is pointed at none instead, and connects to nothing.
    qputenv("AT_SPI_BUS_ADDRESS", "disabled:");
    return;
  }
  if (qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

}  // namespace toolkit
