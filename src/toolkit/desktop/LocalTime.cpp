/*
 * Splits a single clock reading into local calendar fields and milliseconds, so the two cannot
 * disagree.
 */
#include "toolkit/desktop/LocalTime.h"

#include <chrono>

namespace toolkit {

LocalWallTime ReadLocalWallTime() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  // Rounding down keeps the remainder within 0 to 999 even before 1970: -0.3 s gives second -1 and
  // 700 ms.
  const auto wholeSeconds = floor<seconds>(now);
  const auto millisecond = duration_cast<milliseconds>(now - wholeSeconds).count();
  const std::tm local = LocalBrokenDownTime(system_clock::to_time_t(wholeSeconds));
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec, static_cast<int>(millisecond)};
}

}  // namespace toolkit
