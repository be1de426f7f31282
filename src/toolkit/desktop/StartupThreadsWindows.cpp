#include "toolkit/desktop/StartupEnvironment.h"

namespace toolkit {

// Windows reaches screen readers without a session bus, whose thread the
// check is for.
void EndWhereNoThreadStarts() {}

}  // namespace toolkit
