// X11: a window manager frames a window once it is mapped, and states the
// frame in _NET_FRAME_EXTENTS when it is ready, which may be after the
// window's first activation. One that offers _NET_REQUEST_FRAME_EXTENTS states
// the frame it will put round a window before that, when asked.
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "toolkit/desktop/FrameExtentsWatch.h"
#include "toolkit/desktop/X11Connection.h"
#include "toolkit/desktop/X11Property.h"

namespace toolkit {

namespace {

// How long the window, not yet shown, waits for the window manager's answer.
// Past it the frame is stated later, and the window placed again then.
constexpr auto kAnswerWait = std::chrono::milliseconds(150);

class FrameExtentsFilter : public QObject, public QAbstractNativeEventFilter {
 public:
  FrameExtentsFilter(QWidget& window, xcb_window_t id, xcb_atom_t extents, std::function<void()> changed)
      : QObject(&window), id_(id), extents_(extents), changed_(std::move(changed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    if ((static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
      return false;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    // Later, from the event loop: Qt is still handling this event.
    if (notify->window == id_ && notify->atom == extents_)
      QMetaObject::invokeMethod(this, [this] { changed_(); }, Qt::QueuedConnection);
    return false;
  }

 private:
  xcb_window_t id_;
  xcb_atom_t extents_;
  std::function<void()> changed_;
};

xcb_intern_atom_cookie_t AskForAtom(xcb_connection_t* connection, bool onlyIfExists, const char* name) {
  return xcb_intern_atom(connection, onlyIfExists ? 1 : 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

xcb_atom_t AtomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
  const X11Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_get_property_cookie_t AskForProperty32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                           xcb_atom_t type, std::uint32_t longest) {
  return xcb_get_property(connection, 0, window, name, type, 0, longest);
}

// Empty where the property is not set or the window no longer exists (the
// error is taken here, not reported).
std::vector<std::uint32_t> Property32Of(xcb_connection_t* connection, xcb_get_property_cookie_t cookie) {
  xcb_generic_error_t* error = nullptr;
  const X11Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, &error));
  std::free(error);
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return std::vector<std::uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

// What the frame request needs from the server, asked for all at once: one
// wait for the answers instead of one for each.
struct FrameNames {
  xcb_atom_t extents = XCB_ATOM_NONE;
  xcb_atom_t request = XCB_ATOM_NONE;
  xcb_atom_t check = XCB_ATOM_NONE;
  xcb_atom_t supported = XCB_ATOM_NONE;
  xcb_window_t root = XCB_WINDOW_NONE;
};

FrameNames AskForNames(xcb_connection_t* connection, xcb_window_t window) {
  const auto extents = AskForAtom(connection, false, "_NET_FRAME_EXTENTS");
  const auto request = AskForAtom(connection, true, "_NET_REQUEST_FRAME_EXTENTS");
  const auto check = AskForAtom(connection, true, "_NET_SUPPORTING_WM_CHECK");
  const auto supported = AskForAtom(connection, true, "_NET_SUPPORTED");
  const auto tree = xcb_query_tree(connection, window);
  FrameNames names;
  names.extents = AtomOf(connection, extents);
  names.request = AtomOf(connection, request);
  names.check = AtomOf(connection, check);
  names.supported = AtomOf(connection, supported);
  const X11Reply<xcb_query_tree_reply_t> reply(xcb_query_tree_reply(connection, tree, nullptr));
  if (reply) names.root = reply->root;
  return names;
}

// A window manager that has ended may leave its list behind: it counts only
// while its check window still names itself.
bool WindowManagerOffers(xcb_connection_t* connection, const FrameNames& names) {
  if (names.check == XCB_ATOM_NONE || names.supported == XCB_ATOM_NONE) return false;
  const std::vector<std::uint32_t> manager = Property32Of(
      connection, AskForProperty32(connection, names.root, names.check, XCB_ATOM_WINDOW, 1));
  if (manager.size() != 1) return false;
  const auto itself = AskForProperty32(connection, manager[0], names.check, XCB_ATOM_WINDOW, 1);
  const auto list = AskForProperty32(connection, names.root, names.supported, XCB_ATOM_ATOM, 4096);
  const bool alive = Property32Of(connection, itself) == manager;
  const std::vector<std::uint32_t> offered = Property32Of(connection, list);
  return alive && std::find(offered.begin(), offered.end(), names.request) != offered.end();
}

bool AskForFrame(xcb_connection_t* connection, xcb_window_t window, const FrameNames& names) {
  if (names.root == XCB_WINDOW_NONE || names.request == XCB_ATOM_NONE || !WindowManagerOffers(connection, names))
    return false;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = names.request;
  xcb_send_event(connection, 0, names.root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
  while (Property32(connection, window, names.extents, XCB_ATOM_CARDINAL, 4).size() != 4) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace

bool WatchFrameExtents(QWidget& window, std::function<void()> changed) {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return false;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const FrameNames names = AskForNames(connection, id);
  if (names.extents == XCB_ATOM_NONE) return false;
  new FrameExtentsFilter(window, id, names.extents, std::move(changed));
  return AskForFrame(connection, id, names);
}

}  // namespace toolkit
