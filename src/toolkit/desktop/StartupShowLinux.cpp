/*
 * Gives a fixed answer, without consulting arguments, environment or desktop.
 */
#include "toolkit/desktop/StartupShow.h"

namespace toolkit {

StartupShow ReadStartupShowRequest() { return StartupShow::Normal; }

}  // namespace toolkit
