#include "toolkit/desktop/DesktopSession.h"

namespace toolkit {

// Windows has one window system.
void ChooseQtPlatform() {}

}  // namespace toolkit
