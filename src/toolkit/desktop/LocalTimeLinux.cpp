// The C library's thread-safe conversions.
#include <time.h>

#include "toolkit/desktop/LocalTime.h"

namespace toolkit {

std::tm LocalBrokenDownTime(std::time_t seconds) {
  std::tm broken{};
  if (localtime_r(&seconds, &broken) == nullptr) gmtime_r(&seconds, &broken);
  return broken;
}

}  // namespace toolkit
