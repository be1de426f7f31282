#include "toolkit/input/ClipboardText.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace toolkit {

namespace {

using Clock = std::chrono::steady_clock;

// The whole paste, request and answer, within this.
constexpr std::chrono::milliseconds kPasteWait{800};
// More than the longest text a paste keeps (10,000 characters of up to four
// bytes each); the rest is not read.
constexpr size_t kMostBytes = 64 * 1024;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
                            nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The next event, waiting at most until the deadline; null when it passed or
// the connection broke.
Reply<xcb_generic_event_t> NextEvent(xcb_connection_t* connection, Clock::time_point deadline) {
  for (;;) {
    if (xcb_generic_event_t* event = xcb_poll_for_event(connection)) return {event, &std::free};
    if (xcb_connection_has_error(connection) != 0) return {nullptr, &std::free};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return {nullptr, &std::free};
    pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
    poll(&socket, 1, static_cast<int>(left));
  }
}

class Request {
 public:
  Request() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_) != 0) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    window_ = xcb_generate_id(connection_);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    property_ = Atom(connection_, "VAARDIGHEIDSTEST_PASTE");
    incremental_ = Atom(connection_, "INCR");
  }
  ~Request() { xcb_disconnect(connection_); }
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  bool Usable() const { return xcb_connection_has_error(connection_) == 0 && property_ != XCB_ATOM_NONE; }
  xcb_connection_t* Connection() const { return connection_; }

  // The selection converted to TYPE, or nothing where the owner refuses, does
  // not answer in time or the connection breaks. Answered tells which.
  std::string Convert(xcb_atom_t selection, xcb_atom_t type, Clock::time_point deadline, bool& answered) {
    answered = false;
    xcb_convert_selection(connection_, window_, selection, type, property_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
    for (;;) {
      const Reply<xcb_generic_event_t> event = NextEvent(connection_, deadline);
      if (!event) return {};
      if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY) continue;
      const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
      if (notify->requestor != window_ || notify->selection != selection) continue;
      answered = true;
      if (notify->property == XCB_ATOM_NONE) return {};
      break;
    }
    xcb_atom_t got = XCB_ATOM_NONE;
    std::string text = TakeProperty(got);
    if (got != incremental_) return text;
    // In parts: each a new value of the property, an empty one the end.
    text.clear();
    while (text.size() < kMostBytes) {
      const Reply<xcb_generic_event_t> event = NextEvent(connection_, deadline);
      if (!event) break;
      if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
      const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
      if (change->atom != property_ || change->state != XCB_PROPERTY_NEW_VALUE) continue;
      const std::string part = TakeProperty(got);
      if (part.empty()) break;
      text += part;
    }
    return text;
  }

 private:
  std::string TakeProperty(xcb_atom_t& type) {
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                                kMostBytes / 4),
                               nullptr),
        &std::free);
    if (!reply) return {};
    type = reply->type;
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(bytes, static_cast<size_t>(xcb_get_property_value_length(reply.get())));
  }

  xcb_connection_t* connection_;
  xcb_window_t window_ = 0;
  xcb_atom_t property_ = XCB_ATOM_NONE;
  xcb_atom_t incremental_ = XCB_ATOM_NONE;
};

// Bytes cut off in the middle of a character go.
QString FromUtf8Cut(const std::string& bytes) {
  size_t end = bytes.size();
  size_t start = end;
  while (start > 0 && (static_cast<unsigned char>(bytes[start - 1]) & 0xC0) == 0x80) --start;
  if (start > 0) {
    const auto lead = static_cast<unsigned char>(bytes[start - 1]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (end - (start - 1) < length) end = start - 1;
  }
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(end));
}

}  // namespace

QString ClipboardText(QClipboard::Mode mode) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // The program's own clipboard is Qt's to give (the program answers its own
  // requests on this thread); other platforms Qt's as well.
  const bool own = mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
  if (own || QGuiApplication::platformName() != QLatin1String("xcb")) return clipboard->text(mode);
  const Clock::time_point deadline = Clock::now() + kPasteWait;
  Request request;
  if (!request.Usable()) return {};
  const xcb_atom_t selection =
      mode == QClipboard::Selection ? xcb_atom_t{XCB_ATOM_PRIMARY} : Atom(request.Connection(), "CLIPBOARD");
  bool answered = false;
  const std::string utf8 = request.Convert(selection, Atom(request.Connection(), "UTF8_STRING"), deadline, answered);
  if (!utf8.empty() || !answered) return FromUtf8Cut(utf8);
  // An owner that answered but has no UTF-8: Latin-1 text.
  const std::string latin1 = request.Convert(selection, XCB_ATOM_STRING, deadline, answered);
  return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

}  // namespace toolkit
