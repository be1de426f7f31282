#pragma once

#include <ctime>

#include "Timestamp.h"

// The current local time from the program's one clock over the system's wall
// and steady clocks; the wall clock is read at the first call.
Timestamp CurrentLocalTime();

// The local broken-down time of a system-clock second; UTC if the local time
// cannot be determined.
std::tm LocalBrokenDownTime(std::time_t seconds);
