#pragma once

namespace toolkit {

// Where the machine has too little memory for the window, the program says
// so in one line on standard error and ends with status 1, without a core
// dump: not Qt's abort, a black window or a crash at the first key.
//  - Memory: an allocation that fails (in any thread, Qt's own included), a
//    start-up Qt gives up on, a crash while the address space is used up, or
//    a start that stands still (Qt waiting for ever) while it is used up.
// Called once, as the last step before Qt starts.
void EndWhereResourcesFallShort();

// Where the address space is used up, says so as above and ends: for a
// failure that has another cause in Qt's words ("no Qt platform plugin").
void EndIfMemoryIsShort();

}  // namespace toolkit
