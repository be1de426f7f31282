// Platforms that know a window's frame from the start.
#include "FrameExtents.h"

QMargins FrameExtents(const QWidget& window) { return QtFrameMargins(window); }
