/*
 * Joins the boot-time clock's seconds and nanoseconds into one count: 2 s and 5 ns give
 * 2000000005.
 */
#include "toolkit/desktop/SuspendCountingClock.h"

#include <time.h>

namespace toolkit {

SuspendCountingClock::time_point SuspendCountingClock::now() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
}

}  // namespace toolkit
