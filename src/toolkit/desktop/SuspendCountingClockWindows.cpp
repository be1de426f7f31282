#include "toolkit/desktop/SuspendCountingClock.h"

namespace toolkit {

// The standard library's steady clock is the performance counter here, which
// counts a suspend.
SuspendCountingClock::time_point SuspendCountingClock::now() {
  return time_point(std::chrono::duration_cast<duration>(std::chrono::steady_clock::now().time_since_epoch()));
}

}  // namespace toolkit
