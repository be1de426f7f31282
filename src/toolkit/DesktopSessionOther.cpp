#include "DesktopSession.h"

// Windows has one window system, and its keyboard layouts compose their own
// dead keys.
void ChooseDesktopPlatform() {}
