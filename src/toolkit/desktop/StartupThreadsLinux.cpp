#include "toolkit/desktop/StartupEnvironment.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace toolkit {

namespace {

constexpr std::size_t kThreadsBesideTheMain = 3;
// Tasks that may start between this check and Qt's threads: room enough.
constexpr unsigned long kTaskMargin = 64;

bool Unlimited(int resource) {
  rlimit limit{};
  return getrlimit(resource, &limit) == 0 && limit.rlim_cur == RLIM_INFINITY;
}

// The first number in a file; zero where it cannot be read.
unsigned long NumberIn(const std::string& path) {
  std::ifstream file(path);
  unsigned long number = 0;
  file >> number;
  return number;
}

// The tasks running on the whole system (the fourth field of /proc/loadavg,
// "running/total"); zero where unknown.
unsigned long TasksOnTheSystem() {
  std::ifstream loadavg("/proc/loadavg");
  std::string field;
  for (int i = 0; i < 4 && loadavg >> field; ++i) {
  }
  const std::size_t slash = field.find('/');
  return slash == std::string::npos ? 0 : std::strtoul(field.c_str() + slash + 1, nullptr, 10);
}

// Whether a task limit of the control groups the process is in (pids.max,
// cgroup v2 or v1's pids controller, on any level) could stop a thread.
bool ControlGroupLimitsTasks() {
  std::ifstream groups("/proc/self/cgroup");
  for (std::string line; std::getline(groups, line);) {
    std::string folder;
    if (line.rfind("0::", 0) == 0)
      folder = "/sys/fs/cgroup" + line.substr(3);
    else if (const std::size_t at = line.find(":pids:"); at != std::string::npos)
      folder = "/sys/fs/cgroup/pids" + line.substr(at + 6);
    else
      continue;
    for (; folder.size() > std::strlen("/sys/fs/cgroup"); folder.erase(folder.rfind('/'))) {
      std::ifstream limitFile(folder + "/pids.max");
      std::string limit;
      if (!(limitFile >> limit) || limit == "max") continue;
      if (std::strtoul(limit.c_str(), nullptr, 10) < NumberIn(folder + "/pids.current") + kTaskMargin) return true;
    }
  }
  return false;
}

// Whether threads are certain to start: no limit on address space or data,
// memory promised freely, and far fewer tasks on the whole system than any limit on processes allows.
bool ThreadsCanStart() {
  if (!Unlimited(RLIMIT_AS) || !Unlimited(RLIMIT_DATA)) return false;
  if (NumberIn("/proc/sys/vm/overcommit_memory") == 2) return false;  // every stack counted against memory
  const unsigned long tasks = TasksOnTheSystem();
  if (tasks == 0) return false;
  rlimit processes{};
  if (getrlimit(RLIMIT_NPROC, &processes) != 0) return false;
  if (processes.rlim_cur != RLIM_INFINITY && processes.rlim_cur < tasks + kTaskMargin) return false;
  if (NumberIn("/proc/sys/kernel/threads-max") < tasks + kTaskMargin) return false;
  return !ControlGroupLimitsTasks();
}

}  // namespace

void EndWhereNoThreadStarts() {
  // Where no limit comes near, no thread is started to find out.
  if (ThreadsCanStart()) return;
  // Qt reads the X connection's events on a thread, runs the session-bus
  // connection on another, and starts a third for a moment beside them: three
  // must be able to run side by side, so each waits until all have started.
  std::mutex started;
  std::unique_lock all(started);
  std::vector<std::thread> threads;
  std::string failure;
  try {
    while (threads.size() < kThreadsBesideTheMain) threads.emplace_back([&started] { std::lock_guard wait(started); });
  } catch (const std::system_error& error) {
    failure = error.what();
  }
  all.unlock();
  for (std::thread& thread : threads) thread.join();
  if (failure.empty()) return;
  std::fprintf(stderr, "vaardigheidstest: cannot start a thread (%s): too little memory or too many processes\n",
               failure.c_str());
  std::exit(1);
}

}  // namespace toolkit
