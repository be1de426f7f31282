// Which session-bus addresses lead to a bus that takes the connection and
// then says nothing. The buses here are plain local sockets: one that never
// reads (a stopped daemon's socket: the kernel takes the connection, nobody
// answers) and one that answers the greeting as a bus does, with the ways of
// signing in it offers.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "toolkit/desktop/BusProbe.h"

using toolkit::BusIsSilent;

namespace {

using std::chrono::milliseconds;

// A listening socket at a path, or in the abstract namespace (name starting
// with a NUL byte).
class Listener {
 public:
  explicit Listener(const std::string& name) : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    std::memcpy(where.sun_path, name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
    ok_ = fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&where), length) == 0 && listen(fd_, 4) == 0;
  }
  ~Listener() {
    if (answering_.joinable()) {
      shutdown(fd_, SHUT_RDWR);
      answering_.join();
    }
    if (fd_ >= 0) close(fd_);
  }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  bool ok() const { return ok_; }

  // Takes one connection and answers its greeting.
  void Answer() {
    answering_ = std::thread([fd = fd_] {
      const int client = accept(fd, nullptr, nullptr);
      if (client < 0) return;
      char greeting[16];
      if (read(client, greeting, sizeof greeting) > 0) {
        static constexpr char kReply[] = "REJECTED EXTERNAL\r\n";
        (void)!write(client, kReply, sizeof kReply - 1);
      }
      close(client);
    });
  }

 private:
  int fd_;
  bool ok_ = false;
  std::thread answering_;
};

struct Case {
  const char* name;
  // The address, with {silent}, {answering}, {missing} and {abstract} for
  // the sockets of this test.
  const char* address;
  bool silent;
};

void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

class BusIsSilentTest : public testing::TestWithParam<Case> {};

TEST_P(BusIsSilentTest, JudgesTheFirstBusThatTakesTheConnection) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // A space in the folder's name, escaped in the address as libdbus writes it.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("bus folder")));
  const QByteArray base = QFile::encodeName(folder.path()) + "/bus folder/";
  const std::string abstractName = std::string(1, '\0') + (base + "abstract").toStdString();
  Listener silent((base + "silent").toStdString());
  Listener answering((base + "answering").toStdString());
  Listener abstract(abstractName);
  ASSERT_TRUE(silent.ok() && answering.ok() && abstract.ok());
  answering.Answer();

  const QByteArray escaped = base.toPercentEncoding("/");
  QByteArray address(GetParam().address);
  address.replace("{silent}", escaped + "silent")
      .replace("{answering}", escaped + "answering")
      .replace("{missing}", escaped + "missing")
      .replace("{abstract}", escaped + "abstract");
  // Long enough for the answering thread on a loaded machine; a silent bus
  // is silent however long the wait.
  const milliseconds wait = GetParam().silent ? milliseconds(300) : milliseconds(10000);
  EXPECT_EQ(BusIsSilent(address, wait), GetParam().silent) << address.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, BusIsSilentTest,
    testing::Values(Case{"SocketNobodyReads", "unix:path={silent}", true},
                    Case{"SocketThatAnswers", "unix:path={answering}", false},
                    Case{"AbstractSocketNobodyReads", "unix:abstract={abstract}", true},
                    Case{"PathAfterAnotherKey", "unix:guid=0123456789abcdef,path={silent}", true},
                    Case{"NothingListens", "unix:path={missing}", false},
                    Case{"NothingListensThenSilent", "unix:path={missing};unix:path={silent}", true},
                    Case{"AnswersThenSilent", "unix:path={answering};unix:path={silent}", false},
                    Case{"TransportNotJudged", "tcp:host=localhost,port=1;unix:path={silent}", false},
                    Case{"Disabled", "disabled:", false}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
