#include "toolkit/desktop/StartupEnvironment.h"

namespace toolkit {

// Windows has no broken-pipe signal, always has a display, and Qt keeps no
// runtime folder there.
void KeepRunningWithoutAReader() {}
StartupDisplayCheck::StartupDisplayCheck() = default;
StartupDisplayCheck::~StartupDisplayCheck() = default;
void StartupDisplayCheck::Release() {}
StartupRuntimeFolder::StartupRuntimeFolder() = default;
StartupRuntimeFolder::~StartupRuntimeFolder() = default;
void StartupRuntimeFolder::Remove() {}
void StartupRuntimeFolder::RemoveOnEarlyEnd() {}

}  // namespace toolkit
