// The C library's thread-safe conversions and the boot-time clock (Linux).
#include "LocalTime.h"

#include <time.h>

namespace toolkit {

std::tm LocalBrokenDownTime(std::time_t seconds) {
  std::tm broken{};
  if (localtime_r(&seconds, &broken) == nullptr) gmtime_r(&seconds, &broken);
  return broken;
}

std::chrono::steady_clock::time_point RunClockNow() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const auto sinceBoot = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
  return std::chrono::steady_clock::time_point(
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(sinceBoot));
}

}  // namespace toolkit
