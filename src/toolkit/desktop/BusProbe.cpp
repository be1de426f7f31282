/*
 * Finds out whether a bus would leave its clients hanging, by connecting as one and waiting for
 * the first reply. BusIsSilent walks the address entries, LocalSocketName turns each into a socket
 * name and Greet tries it. Only a refusal leads on to the next entry, so at most one full wait is
 * normally spent.
 */
#include "toolkit/desktop/BusProbe.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QList>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

namespace toolkit {
namespace {

// A socket address of a "unix:" entry: path=/run/user/1000/bus or
// abstract=/tmp/dbus-XXXX, its bytes escaped as %XX where needed.
std::optional<std::string> LocalSocketName(const QByteArray& entry) {
  if (!entry.startsWith("unix:")) return std::nullopt;
  for (const QByteArray& pair : entry.mid(5).split(',')) {
    // Decoded after the split at commas, so a comma escaped as %2C stays within its value.
    const QByteArray value = QByteArray::fromPercentEncoding(pair.mid(pair.indexOf('=') + 1));
    if (pair.startsWith("path=")) return value.toStdString();
    if (pair.startsWith("abstract=")) return std::string(1, '\0') + value.toStdString();
  }
  return std::nullopt;
}

class Socket {
 public:
  Socket() : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

enum class Reply { Refused, Answered, Silent };

Reply Greet(const std::string& name, std::chrono::milliseconds wait) {
  sockaddr_un where{};
  // A name must leave room for the closing null, which the zeroed structure supplies.
  if (name.empty() || name.size() >= sizeof(where.sun_path)) return Reply::Refused;
  where.sun_family = AF_UNIX;
  std::memcpy(where.sun_path, name.data(), name.size());
  // A path is counted with its closing null, an abstract name, which begins with a null, without
  // one. On Linux "/run/bus" gives 2 + 8 + 1 = 11.
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() + (name[0] ? 1 : 0));
  Socket socket;
  if (socket.fd() < 0) return Reply::Refused;
  if (connect(socket.fd(), reinterpret_cast<const sockaddr*>(&where), length) != 0) {
    // A full backlog: a client's blocking connect would wait there.
    return errno == EAGAIN ? Reply::Silent : Reply::Refused;
  }
  // The credentials byte, then a request every bus answers at once, with
  // the ways of signing in it offers.
  static constexpr char kGreeting[] = "\0AUTH\r\n";
  // Seven bytes go out, without the literal's own closing null. MSG_NOSIGNAL makes a closed
  // connection an error here instead of a signal that ends the program.
  if (send(socket.fd(), kGreeting, sizeof kGreeting - 1, MSG_NOSIGNAL) != sizeof kGreeting - 1) return Reply::Refused;
  pollfd answer{socket.fd(), POLLIN, 0};
  int ready;
  do {
    ready = poll(&answer, 1, static_cast<int>(wait.count()));
  } while (ready < 0 && errno == EINTR);
  // A hang-up also ends the poll and counts as answered, since a client would not be left waiting.
  return ready == 0 ? Reply::Silent : Reply::Answered;
}

}  // namespace

bool BusIsSilent(const QByteArray& address, std::chrono::milliseconds wait) {
  for (const QByteArray& entry : address.split(';')) {
    if (entry.isEmpty()) continue;
    const std::optional<std::string> name = LocalSocketName(entry);
    if (!name) return false;
    switch (Greet(*name, wait)) {
      case Reply::Refused: continue;
      case Reply::Answered: return false;
      case Reply::Silent: return true;
    }
  }
  return false;
}

}  // namespace toolkit
