// Windows puts the frame round a window as it makes it: there is nothing to
// ask for before showing, and nothing comes later.
#include "toolkit/desktop/FrameExtentsWatch.h"

namespace toolkit {

bool WatchFrameExtents(QWidget&, std::function<void()>) { return true; }

}  // namespace toolkit
