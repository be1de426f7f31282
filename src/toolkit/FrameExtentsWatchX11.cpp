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

#include "FrameExtentsWatch.h"
#include "X11Connection.h"
#include "X11Property.h"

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

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const X11Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
  const X11Reply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
  return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// A window manager that has ended may leave its list behind: it counts only
// while its check window still names itself.
bool WindowManagerOffers(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
  const xcb_atom_t check = ExistingAtom(connection, "_NET_SUPPORTING_WM_CHECK");
  const std::vector<std::uint32_t> manager = Property32(connection, root, check, XCB_ATOM_WINDOW, 1);
  if (manager.size() != 1 || Property32(connection, manager[0], check, XCB_ATOM_WINDOW, 1) != manager)
    return false;
  const std::vector<std::uint32_t> supported =
      Property32(connection, root, ExistingAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
  return std::find(supported.begin(), supported.end(), request) != supported.end();
}

bool AskForFrame(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents) {
  const xcb_window_t root = RootOf(connection, window);
  const xcb_atom_t request = ExistingAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  if (root == XCB_WINDOW_NONE || request == XCB_ATOM_NONE || !WindowManagerOffers(connection, root, request))
    return false;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = request;
  xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
  while (Property32(connection, window, extents, XCB_ATOM_CARDINAL, 4).size() != 4) {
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
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  if (extents == XCB_ATOM_NONE) return false;
  new FrameExtentsFilter(window, id, extents, std::move(changed));
  return AskForFrame(connection, id, extents);
}

}  // namespace toolkit
