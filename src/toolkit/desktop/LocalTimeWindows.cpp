/*
 * Converts through the Windows C runtime, whose localtime_s takes the result first and returns
 * nonzero on failure.
 */
#include "toolkit/desktop/LocalTime.h"

namespace toolkit {

std::tm LocalBrokenDownTime(std::time_t seconds) {
  std::tm broken{};
  if (localtime_s(&broken, &seconds) != 0) gmtime_s(&broken, &seconds);
  return broken;
}

}  // namespace toolkit
