#pragma once

#include <functional>

class QWidget;

namespace toolkit {

// Where a window manager frames a window only after it is mapped (X11): asks
// it, before the window is first mapped, which frame it will put round the
// window, and waits briefly for the answer; a window manager that does not
// offer to tell, or does not answer in time, states it later. Then calls
// `changed` each time the window manager states the frame anew. Elsewhere the
// frame comes with the window and nothing is called. True where the frame is
// stated by the time it returns, so that it can be read before mapping.
bool WatchFrameExtents(QWidget& window, std::function<void()> changed);

}  // namespace toolkit
