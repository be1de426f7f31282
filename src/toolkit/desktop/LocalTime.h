#pragma once

#include <chrono>
#include <ctime>

#include "RunClock.h"
#include "Timestamp.h"

namespace toolkit {

// The program's clock: this computer's local wall clock, read now, carried on
// by RunClockNow. Made once, at start-up, and handed to what reads it.
RunClock StartLocalRunClock();

// The local broken-down time of a system-clock second; UTC if the local time
// cannot be determined.
std::tm LocalBrokenDownTime(std::time_t seconds);

// The steady clock under the program's run clock, one that counts the time the
// computer sleeps (RunClock.h says why): on Linux the boot-time clock; on
// Windows the performance counter Qt and the C++ library use.
std::chrono::steady_clock::time_point RunClockNow();

}  // namespace toolkit
