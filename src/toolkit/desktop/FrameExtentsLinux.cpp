// X11: the window manager states its frame in _NET_FRAME_EXTENTS. Until it
// has, the window is taken to have none: Qt's own reckoning walks the window
// tree and can catch the frame half built, a guess that may even come out
// negative.
#include <QWidget>

#include "toolkit/desktop/FrameExtents.h"
#include "toolkit/desktop/X11Connection.h"
#include "toolkit/desktop/X11Property.h"

namespace toolkit {

QMargins FrameExtents(const QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return QtFrameMargins(window);
  const std::vector<std::uint32_t> extents =
      Property32(connection, static_cast<xcb_window_t>(window.winId()),
                 ExistingAtom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
  // left, right, top, bottom; none reaches past the end of X coordinates.
  constexpr std::uint32_t kWidest = 1u << 15;
  if (extents.size() != 4 || extents[0] > kWidest || extents[1] > kWidest || extents[2] > kWidest ||
      extents[3] > kWidest)
    return QMargins();
  return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                  static_cast<int>(extents[3]));
}

}  // namespace toolkit
