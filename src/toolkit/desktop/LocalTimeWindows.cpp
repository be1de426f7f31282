#include "LocalTime.h"

namespace toolkit {

std::tm LocalBrokenDownTime(std::time_t seconds) {
  std::tm broken{};
  if (localtime_s(&broken, &seconds) != 0) gmtime_s(&broken, &seconds);
  return broken;
}

std::chrono::steady_clock::time_point RunClockNow() { return std::chrono::steady_clock::now(); }

}  // namespace toolkit
