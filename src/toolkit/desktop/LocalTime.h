#pragma once

#include <ctime>

namespace toolkit {

// A reading of this computer's local wall clock, to the millisecond.
struct LocalWallTime {
  int year, month, day;
  int hour, minute, second, millisecond;
};

// The local wall clock, read now.
LocalWallTime ReadLocalWallTime();

// The local broken-down time of a system-clock second; UTC if the local time
// cannot be determined.
std::tm LocalBrokenDownTime(std::time_t seconds);

}  // namespace toolkit
