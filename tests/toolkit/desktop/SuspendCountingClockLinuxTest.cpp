// The run's clock on Linux counts the time the computer sleeps: it reads as
// the boot-time clock does, not as the monotonic clock, which stops during a
// suspend. (Run inside a time namespace whose boot-time clock is set ahead, the
// two differ by far more than a reading takes.)
#include <time.h>

#include <gtest/gtest.h>

#include <chrono>

#include "LocalTime.h"

using toolkit::RunClockNow;

namespace {

std::chrono::nanoseconds Read(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

TEST(RunClockNow, ReadsAsTheBootTimeClock) {
  const std::chrono::nanoseconds before = Read(CLOCK_BOOTTIME);
  const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(RunClockNow().time_since_epoch());
  const std::chrono::nanoseconds after = Read(CLOCK_BOOTTIME);
  EXPECT_GE(now, before);
  EXPECT_LE(now, after);
}

}  // namespace
