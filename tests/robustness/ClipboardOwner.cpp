// A program that takes the clipboard and the X selection and then either never
// answers a request for them (stall), as a hung program does, or answers with
// TEXT as UTF-8 (answer TEXT). Prints "ready" once it owns both; runs until
// it is ended.
//
// usage: clipboard_owner stall | clipboard_owner answer TEXT
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Creates the atom if the server has none of that name yet. Waits for the reply, which xcb
// allocates and the caller must free; with no reply the result is XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// Serves one request: writes the data into a property of the requestor's window, then sends the
// notification naming that property.
void Answer(xcb_connection_t* connection, const xcb_selection_request_event_t& request, const std::string& text,
            xcb_atom_t targets, xcb_atom_t utf8) {
  // A requestor that names no property gets the data under the target's name.
  xcb_atom_t property = request.property == XCB_ATOM_NONE ? request.target : request.property;
  if (request.target == targets) {
    const xcb_atom_t offered[] = {targets, utf8};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32, 2,
                        offered);
  } else if (request.target == utf8) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, utf8, 8,
                        static_cast<uint32_t>(text.size()), text.data());
  } else {
    // Any other target is refused: a notification without a property says so.
    property = XCB_ATOM_NONE;
  }
  xcb_selection_notify_event_t notify{};
  notify.response_type = XCB_SELECTION_NOTIFY;
  notify.time = request.time;
  notify.requestor = request.requestor;
  notify.selection = request.selection;
  notify.target = request.target;
  notify.property = property;
  xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
  // xcb buffers requests, so they are sent before the loop blocks again.
  xcb_flush(connection);
}

}  // namespace

int main(int argc, char** argv) {
  const bool stall = argc == 2 && std::strcmp(argv[1], "stall") == 0;
  if (!stall && !(argc == 3 && std::strcmp(argv[1], "answer") == 0)) {
    std::fprintf(stderr, "usage: %s stall | %s answer TEXT\n", argv[0], argv[0]);
    return 2;
  }
  const std::string text = stall ? "" : argv[2];
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    std::fprintf(stderr, "clipboard_owner: cannot connect to the display\n");
    return 1;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  // An input-only window that is never mapped; it exists just to own the selections.
  const xcb_window_t window = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  const xcb_atom_t selections[] = {Atom(connection, "CLIPBOARD"), XCB_ATOM_PRIMARY};
  for (const xcb_atom_t selection : selections) {
    xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
    // Setting an owner brings no reply, so the server is asked who owns the selection now.
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owns = owner && owner->owner == window;
    std::free(owner);
    if (!owns) {
      std::fprintf(stderr, "clipboard_owner: could not take the selection\n");
      return 1;
    }
  }
  const xcb_atom_t targets = Atom(connection, "TARGETS");
  const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
  // Printed after the atoms are known and flushed, since a pipe would hold the line back from a
  // waiting test.
  std::puts("ready");
  std::fflush(stdout);
  // Ends when the connection breaks, as the wait then returns null.
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    // The mask drops the bit that marks events sent by another client. When stalling, the request
    // is read and freed but never answered.
    if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST && !stall)
      Answer(connection, *reinterpret_cast<xcb_selection_request_event_t*>(event), text, targets, utf8);
    std::free(event);
  }
  return 0;
}
