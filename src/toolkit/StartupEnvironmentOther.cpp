#include "StartupEnvironment.h"

namespace toolkit {

// Windows has no broken-pipe signal, always has a display, reaches screen
// readers without a session bus, and Qt keeps no runtime folder there.
void KeepRunningWithoutAReader() {}
void EndWhereNoDisplay() {}
void EndWhereNoThreadStarts() {}
StartupRuntimeFolder::StartupRuntimeFolder() = default;
StartupRuntimeFolder::~StartupRuntimeFolder() = default;
void StartupRuntimeFolder::Remove() {}

}  // namespace toolkit
