#pragma once

#include <QByteArray>

#include <chrono>

namespace toolkit {

// True where a D-Bus address (as in DBUS_SESSION_BUS_ADDRESS) leads to a bus
// that takes the connection but does not answer its first greeting within
// `wait`: a stopped or hung daemon, on which every D-Bus client would wait
// without end. A bus that answers, one that refuses the connection (nothing
// listens there: a client fails at once) and an address this cannot judge
// (transports other than a local socket) are not silent. The entries of the
// address are tried in their order, as libdbus does; the first that connects
// decides.
bool BusIsSilent(const QByteArray& address, std::chrono::milliseconds wait);

}  // namespace toolkit
