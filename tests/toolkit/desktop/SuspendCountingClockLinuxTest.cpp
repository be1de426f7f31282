// The clock under the run's clock on Linux counts the time the computer
// sleeps: it reads as the boot-time clock does, not as the monotonic clock,
// which stops during a suspend. (Run inside a time namespace whose boot-time clock is set ahead, the
// two differ by far more than a reading takes.)
#include <time.h>

#include <gtest/gtest.h>

#include <chrono>

#include "toolkit/desktop/SuspendCountingClock.h"

using toolkit::SuspendCountingClock;

namespace {

std::chrono::nanoseconds Read(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// The suite keeps the name it has always been run by.
TEST(RunClockNow, ReadsAsTheBootTimeClock) {
  const std::chrono::nanoseconds before = Read(CLOCK_BOOTTIME);
  const std::chrono::nanoseconds now = SuspendCountingClock::now().time_since_epoch();
  const std::chrono::nanoseconds after = Read(CLOCK_BOOTTIME);
  EXPECT_GE(now, before);
  EXPECT_LE(now, after);
}

}  // namespace
