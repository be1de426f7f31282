#include "DesktopSession.h"

namespace toolkit {

// Windows has one window system, and its keyboard layouts compose their own
// dead keys.
void ChooseDesktopPlatform() {}

}  // namespace toolkit
