#pragma once

#include <chrono>
#include <ctime>

#include "Timestamp.h"

// The current local time from the program's one clock over the system's wall
// and steady clocks; the wall clock is read at the first call.
Timestamp CurrentLocalTime();

// The local broken-down time of a system-clock second; UTC if the local time
// cannot be determined.
std::tm LocalBrokenDownTime(std::time_t seconds);

// The clock a run's time is measured by: steady, so that setting the wall
// clock changes no duration, and counting the time the computer sleeps, so
// that a laptop suspended in the middle of a test does not shorten it. On
// Linux the boot-time clock; on Windows the performance counter Qt and the
// C++ library use.
std::chrono::steady_clock::time_point RunClockNow();
