// X11: the window manager states its frame in _NET_FRAME_EXTENTS as soon as
// it manages the window; Qt's own reckoning walks the window tree and can
// catch the frame half built.
#include <QWidget>

#include <cstdlib>
#include <memory>

#include "FrameExtents.h"
#include "X11Connection.h"

namespace toolkit {

namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

}  // namespace

QMargins FrameExtents(const QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return QtFrameMargins(window);

  static constexpr char kName[] = "_NET_FRAME_EXTENTS";
  const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> atom(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, sizeof(kName) - 1, kName), nullptr));
  if (!atom || atom->atom == XCB_ATOM_NONE) return QtFrameMargins(window);
  const std::unique_ptr<xcb_get_property_reply_t, FreeReply> property(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), atom->atom,
                       XCB_ATOM_CARDINAL, 0, 4),
      nullptr));
  if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) != 16)
    return QtFrameMargins(window);
  const auto* extents = static_cast<const std::uint32_t*>(xcb_get_property_value(property.get()));
  // left, right, top, bottom
  return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                  static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

}  // namespace toolkit
