#include "toolkit/desktop/ShortResources.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <exception>
#include <new>

#include "toolkit/desktop/StartupEnvironment.h"

namespace toolkit {

namespace {

// Less room than this left in the address space: whatever failed, failed for
// want of memory (a window's picture alone takes some megabytes).
constexpr size_t kHeadroom = size_t{16} << 20;

// A mapping that reserves room without touching it: a system call, so safe in
// a signal handler.
bool AddressSpaceUsedUp() {
  void* probe = mmap(nullptr, kHeadroom, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (probe == MAP_FAILED) return true;
  munmap(probe, kHeadroom);
  return false;
}

char* Append(char* out, const char* text) {
  while (*text) *out++ = *text++;
  return out;
}

char* AppendNumber(char* out, unsigned long long value) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) *out++ = digits[--count];
  return out;
}

// Until a window of the program is shown, the program is starting.
std::atomic<bool> started{false};

void StopWatchingTheStart();

class FirstShow : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      started = true;
      StopWatchingTheStart();
      QCoreApplication::instance()->removeEventFilter(this);
    }
    return false;
  }
};

void WatchForTheFirstShow() {
  static FirstShow watcher;
  QCoreApplication::instance()->installEventFilter(&watcher);
}

// The line and the end, with nothing allocated: callable from a signal
// handler, the new-handler and any thread.
[[noreturn]] void SayMemoryIsShortAndEnd() {
  char line[160];
  char* end = Append(line, started ? "vaardigheidstest: too little memory to go on"
                                   : "vaardigheidstest: cannot start: too little memory");
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    end = Append(end, " (the address space is limited to ");
    end = AppendNumber(end, limit.rlim_cur / 1024);
    end = Append(end, " KiB, ulimit -v)");
  }
  *end++ = '\n';
  if (write(STDERR_FILENO, line, static_cast<size_t>(end - line)) < 0) {
    // nothing left to tell it with
  }
  StartupRuntimeFolder::RemoveOnEarlyEnd();
  _exit(1);
}

void AllocationFailed() { SayMemoryIsShortAndEnd(); }

std::terminate_handler earlierTerminate = nullptr;

// An exception nobody caught: Qt's session-bus thread lets a failed allocation
// through.
[[noreturn]] void Terminated() {
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::bad_alloc&) {
      SayMemoryIsShortAndEnd();
    } catch (...) {
    }
  }
  if (earlierTerminate) earlierTerminate();
  std::abort();
}

// A crash while the address space is used up (Qt drawing into a picture it
// could not allocate, a library using a null it got from malloc) is a want of
// memory; any other crash stays what it was, core and all.
void Crashed(int signal) {
  if (AddressSpaceUsedUp()) SayMemoryIsShortAndEnd();
  raise(signal);  // the handler is reset: the default action, once this returns
}

void ReportCrashesForWantOfMemory() {
  // The main thread's stack grows into the address space too: where it cannot,
  // the handler needs a stack of its own, set aside now.
  alignas(16) static char handlerStack[64 * 1024];
  stack_t own{};
  own.ss_sp = handlerStack;
  own.ss_size = sizeof handlerStack;
  sigaltstack(&own, nullptr);
  for (const int signal : {SIGSEGV, SIGBUS, SIGABRT}) {
    struct sigaction earlier {};
    // A sanitizer or a debugging harness that handles the signal keeps it.
    if (sigaction(signal, nullptr, &earlier) != 0 || earlier.sa_handler != SIG_DFL) continue;
    struct sigaction report {};
    report.sa_handler = Crashed;
    report.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&report.sa_mask);
    sigaction(signal, &report, nullptr);
  }
}

// Qt's X connection can wait for ever on a start a C library gave up on for
// want of memory (a keymap it could not compile, a reply it had no room to
// read): its threads then sleep, each waiting on another. A start that has
// stood still, not one tick of processor time, for several seconds while the
// address space is used up ends with the memory line; a slow start uses the
// processor, and one with room to spare is never ended here.
constexpr int kStillChecks = 4;
constexpr long kCheckSeconds = 1;
// The check itself takes some microseconds of the processor each second.
constexpr long long kStillNanoseconds = 2000000;

long long processorTimeSeen = -1;
int stillChecks = 0;

long long ProcessorTime() {
  timespec now{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now) != 0) return -1;
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void CheckTheStart(int) {
  if (started) return;
  const long long now = ProcessorTime();
  const bool still = now >= 0 && processorTimeSeen >= 0 && now - processorTimeSeen < kStillNanoseconds;
  stillChecks = still ? stillChecks + 1 : 0;
  processorTimeSeen = now;
  if (stillChecks >= kStillChecks && AddressSpaceUsedUp()) SayMemoryIsShortAndEnd();
}

void WatchTheStart() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
  struct sigaction check {};
  check.sa_handler = CheckTheStart;
  check.sa_flags = SA_RESTART | SA_ONSTACK;
  sigemptyset(&check.sa_mask);
  if (sigaction(SIGALRM, &check, nullptr) != 0) return;
  itimerval every{};
  every.it_interval.tv_sec = kCheckSeconds;
  every.it_value.tv_sec = kCheckSeconds;
  setitimer(ITIMER_REAL, &every, nullptr);
}

void StopWatchingTheStart() {
  itimerval off{};
  setitimer(ITIMER_REAL, &off, nullptr);
}

QtMessageHandler earlierMessages = nullptr;

// Qt giving up on its start (a platform plugin it could not load), or its X
// connection breaking (Xlib then ends the program with its own words), for
// want of memory; other failures are the earlier handler's to tell.
void FatalForWantOfMemory(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const bool gaveUp = type == QtFatalMsg || message.startsWith(QLatin1String("The X11 connection broke"));
  if (gaveUp && AddressSpaceUsedUp()) SayMemoryIsShortAndEnd();
  if (earlierMessages) earlierMessages(type, context, message);
}

}  // namespace

void EndIfMemoryIsShort() {
  if (AddressSpaceUsedUp()) SayMemoryIsShortAndEnd();
}

void EndWhereResourcesFallShort() {
  std::set_new_handler(AllocationFailed);
  earlierTerminate = std::set_terminate(Terminated);
  ReportCrashesForWantOfMemory();
  WatchTheStart();
  earlierMessages = qInstallMessageHandler(FatalForWantOfMemory);
  qAddPreRoutine(WatchForTheFirstShow);
}

}  // namespace toolkit
