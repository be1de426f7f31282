#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace toolkit {

struct FreeX11Reply {
  void operator()(void* reply) const { std::free(reply); }
};

template <typename Reply>
using X11Reply = std::unique_ptr<Reply, FreeX11Reply>;

// The atom of a name the server already knows, or XCB_ATOM_NONE.
inline xcb_atom_t ExistingAtom(xcb_connection_t* connection, const char* name) {
  const X11Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property of 32-bit values (CARDINAL, ATOM, WINDOW), empty where it is not
// set or the window no longer exists (the error is taken here, not reported).
inline std::vector<std::uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                             xcb_atom_t type, std::uint32_t longest) {
  if (name == XCB_ATOM_NONE) return {};
  xcb_generic_error_t* error = nullptr;
  const X11Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, longest), &error));
  std::free(error);
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return std::vector<std::uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

}  // namespace toolkit
