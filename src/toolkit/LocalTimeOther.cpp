// The C library's thread-safe conversions (POSIX).
#include "LocalTime.h"

std::tm LocalBrokenDownTime(std::time_t seconds) {
  std::tm broken{};
  if (localtime_r(&seconds, &broken) == nullptr) gmtime_r(&seconds, &broken);
  return broken;
}
