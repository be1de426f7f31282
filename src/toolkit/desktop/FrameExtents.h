#pragma once

#include <QMargins>

class QWidget;

namespace toolkit {

// The frame the window manager put round a window: how far it reaches beyond
// the client area on each side, as far as it is known yet.
QMargins FrameExtents(const QWidget& window);

// The same as Qt reckons it from the window's frame geometry.
QMargins QtFrameMargins(const QWidget& window);

}  // namespace toolkit
