// xwindow_probe: looks at top-level windows on an X server the way a window
// manager or a taskbar sees them, for the smoke tests.
//
//   xwindow_probe screen-size                 width and height of the screen
//   xwindow_probe list                        every mapped top-level: id and title
//   xwindow_probe wait-window TITLE TIMEOUT_MS  id of the mapped top-level titled TITLE
//   xwindow_probe geometry ID                 client area in root coordinates: x y w h
//   xwindow_probe motif-hints ID              window functions and decorations, name=yes|no
//   xwindow_probe wm-class ID                 instance=... and class=... of WM_CLASS
//   xwindow_probe close ID                    WM_DELETE_WINDOW, as a title bar's close button
//   xwindow_probe watch-root SECONDS          "ready", then a line for each top-level made,
//                                             placed or mapped: create|configure ID X Y W H, map ID
//
// Exit status: 0 done, 1 not found / not as asked, 2 usage, 3 no X server.

#include <xcb/xcb.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;
constexpr int kNoServer = 3;

// No command may hang a test: every run ends after this many seconds at most.
constexpr unsigned kWatchdogSeconds = 20;

// Runs as a signal handler, where stdio may not be used, so it keeps to write() and _exit().
// _exit() skips destructors and does not flush stdout, so output still in the buffer is lost.
void Watchdog(int) {
  constexpr char message[] = "xwindow_probe: timed out talking to the X server\n";
  [[maybe_unused]] const auto written = write(STDERR_FILENO, message, sizeof message - 1);
  _exit(kFailed);
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// xcb hands out replies, errors and events as malloc'ed memory that the caller must free, so each
// one is wrapped here as soon as it arrives. A null pointer is fine: unique_ptr does not call its
// deleter for it, and callers test the result for null to see whether there was a reply.
template <typename T>
Reply<T> Own(T* reply) {
  return Reply<T>(reply, &std::free);
}

class Display {
 public:
  // xcb_connect returns an object even when connecting fails, so the failure has to be asked for
  // separately. After an early return screen_ stays null and Ok() is false.
  Display() {
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_)) return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // rem counts the screens left, this one included. When the display names a screen the server
    // does not have, rem reaches 0 and screen_ stays null.
    for (int i = 0; it.rem && i < screenNumber; ++i) xcb_screen_next(&it);
    if (it.rem) screen_ = it.data;
  }
  ~Display() { xcb_disconnect(connection_); }
  // Not copyable, because two copies would disconnect the same connection twice.
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Must be true before Screen() or TitledWindows() is used, since both dereference screen_.
  bool Ok() const { return !xcb_connection_has_error(connection_) && screen_; }
  xcb_connection_t* Connection() const { return connection_; }
  const xcb_screen_t& Screen() const { return *screen_; }

  // The 0 means "not only if it exists": a name the server does not know yet becomes a new atom.
  // XCB_ATOM_NONE therefore means that the request failed. Each call waits for one round trip to
  // the server.
  xcb_atom_t Atom(const char* name) const {
    auto reply = Own(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  struct Property {
    xcb_atom_t type = XCB_ATOM_NONE;
    std::uint8_t format = 0;
    std::vector<std::uint8_t> bytes;

    // Reads the bytes as 32-bit values, which is how format 32 travels in the protocol: 12 bytes
    // give 3 values. Any other format gives an empty vector, so callers can treat a wrongly typed
    // property as one that is too short.
    std::vector<std::uint32_t> Longs() const {
      std::vector<std::uint32_t> longs(format == 32 ? bytes.size() / 4 : 0);
      if (!longs.empty()) std::memcpy(longs.data(), bytes.data(), longs.size() * 4);
      return longs;
    }
  };

  // The whole property, or nothing when the window does not have it.
  std::optional<Property> Get(xcb_window_t window, xcb_atom_t property) const {
    // The length is counted in 32-bit units, so 1 << 20 asks for up to 4 MiB. ANY accepts whatever
    // type the property has; callers check the format themselves.
    auto reply = Own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
        nullptr));
    // A missing property is a normal reply with type NONE, whereas a window that is gone gives no
    // reply at all. Both come out as nullopt.
    if (!reply || reply->type == XCB_ATOM_NONE) return std::nullopt;
    const auto* data = static_cast<const std::uint8_t*>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get());
    return Property{reply->type, reply->format, std::vector<std::uint8_t>(data, data + length)};
  }

  // _NET_WM_NAME when set, WM_NAME otherwise.
  std::optional<std::string> Title(xcb_window_t window) const {
    // The fallback depends on the property being absent, not on its being empty: a window with an
    // empty _NET_WM_NAME has the title "".
    std::optional<Property> name = Get(window, Atom("_NET_WM_NAME"));
    if (!name) name = Get(window, XCB_ATOM_WM_NAME);
    if (!name || name->format != 8) return std::nullopt;
    return std::string(name->bytes.begin(), name->bytes.end());
  }

  // VIEWABLE means that the window and all its ancestors are mapped, so a mapped window in an
  // unmapped frame does not count. A window destroyed in the meantime gives no reply and counts as
  // not viewable.
  bool Viewable(xcb_window_t window) const {
    auto reply = Own(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
  }

  // The server lists children in stacking order, bottommost first, and the windows found later
  // keep that order. The list is a snapshot: a window in it may be gone by the time it is asked
  // about.
  std::vector<xcb_window_t> Children(xcb_window_t window) const {
    auto reply = Own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
    if (!reply) return {};
    const xcb_window_t* children = xcb_query_tree_children(reply.get());
    return std::vector<xcb_window_t>(children, children + xcb_query_tree_children_length(reply.get()));
  }

  // Mapped windows that carry a title: the root's children, and under a
  // reparenting window manager the clients inside its frames.
  std::vector<std::pair<xcb_window_t, std::string>> TitledWindows() const {
    std::vector<std::pair<xcb_window_t, std::string>> found;
    Collect(screen_->root, 0, found);
    return found;
  }

 private:
  void Collect(xcb_window_t parent, int depth, std::vector<std::pair<xcb_window_t, std::string>>& found) const {
    // Depths 0, 1 and 2 are searched: the root's children and two levels below them. This bounds
    // the number of round trips when untitled windows are deeply nested.
    if (depth == 3) return;
    for (xcb_window_t child : Children(parent)) {
      if (!Viewable(child)) continue;
      // The search stops at a titled window, so titled windows inside it are not reported. Only an
      // untitled one, such as a bare frame, is searched further.
      if (std::optional<std::string> title = Title(child))
        found.emplace_back(child, *title);
      else
        Collect(child, depth + 1, found);
    }
  }

  xcb_connection_t* connection_ = nullptr;
  const xcb_screen_t* screen_ = nullptr;
};

// Base 0 lets the prefix choose the base, so the 0x form printed by list and wait-window can be
// passed straight back: "0x1a" and "26" are the same window. Trailing characters are refused, as
// is 0, which is no window. The upper bound matters where long has 64 bits, as the cast would
// otherwise cut the number to another window's id.
std::optional<xcb_window_t> ParseWindow(const char* text) {
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 0);
  if (end == text || *end != '\0' || value == 0 || value > UINT32_MAX) return std::nullopt;
  return static_cast<xcb_window_t>(value);
}

int ScreenSize(const Display& display) {
  std::printf("%u %u\n", display.Screen().width_in_pixels, display.Screen().height_in_pixels);
  return kDone;
}

int List(const Display& display) {
  for (const auto& [window, title] : display.TitledWindows()) std::printf("0x%x\t%s\n", window, title.c_str());
  return kDone;
}

// Compares the whole title, exactly. When several windows share it, the one lowest in the stacking
// order is printed, because TitledWindows() lists that one first.
int WaitWindow(const Display& display, const std::string& title, long timeoutMs) {
  // The steady clock keeps a change of the system time from stretching or cutting the wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    for (const auto& [window, windowTitle] : display.TitledWindows()) {
      if (windowTitle == title) {
        std::printf("0x%x\n", window);
        return kDone;
      }
    }
    // Tested after the search, so a timeout of 0 still looks once.
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::fprintf(stderr, "xwindow_probe: no mapped window titled \"%s\" within %ld ms\n", title.c_str(), timeoutMs);
  return kFailed;
}

int Geometry(const Display& display, xcb_window_t window) {
  xcb_connection_t* c = display.Connection();
  auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  // The position in the geometry reply is relative to the parent, which may be a window manager's
  // frame, so the window's own point 0,0 is translated to the root instead. With borderless
  // windows, a client at 4,24 in a frame at 100,100 gives 104 124. The result is signed, as a
  // window may lie left of or above the screen.
  auto origin = Own(xcb_translate_coordinates_reply(
      c, xcb_translate_coordinates(c, window, display.Screen().root, 0, 0), nullptr));
  if (!geometry || !origin) {
    std::fprintf(stderr, "xwindow_probe: no window 0x%x\n", window);
    return kFailed;
  }
  std::printf("%d %d %u %u\n", origin->dst_x, origin->dst_y, geometry->width, geometry->height);
  return kDone;
}

// The window's motif hints as a Motif window manager reads them: with no
// hints, or no functions (decorations) flag, everything is present; with the
// ALL bit set, the other bits list what is taken away instead of what is given.
int MotifHints(const Display& display, xcb_window_t window) {
  // The property is a row of 32-bit values, of which the first three are used: flags, functions,
  // decorations. The kHints bits are tested in the flags, kAll in the other two values.
  constexpr std::uint32_t kHintsFunctions = 1, kHintsDecorations = 2, kAll = 1;
  struct Bit {
    const char* name;
    std::uint32_t mask;
  };
  constexpr Bit kFunctions[] = {{"resize", 2}, {"move", 4}, {"minimize", 8}, {"maximize", 16}, {"close", 32}};
  constexpr Bit kDecorations[] = {{"border", 2}, {"resizeh", 4}, {"title", 8},
                                  {"menu", 16},  {"minimize", 32}, {"maximize", 64}};

  const std::optional<Display::Property> property = display.Get(window, display.Atom("_MOTIF_WM_HINTS"));
  const std::vector<std::uint32_t> hints = property ? property->Longs() : std::vector<std::uint32_t>{};
  // A missing property passes, with hints empty. One that is present must hold three values, so
  // from here on hints is either empty or long enough for hints[1] and hints[2]. A property whose
  // format is not 32 also ends here, because Longs() returns nothing for it.
  if (property && hints.size() < 3) {
    std::fprintf(stderr, "xwindow_probe: _MOTIF_WM_HINTS of 0x%x is too short\n", window);
    return kFailed;
  }
  const std::uint32_t flags = hints.empty() ? 0 : hints[0];
  std::printf("hints=%s\n", property ? "set" : "absent");

  // Without its flag a group ignores the value and prints yes throughout. For functions, 36 (4 +
  // 32) gives yes for move and close and no for the rest; 17 (1 + 16) has the ALL bit, so maximize
  // is no and the rest yes.
  auto print = [](const char* group, const auto& bits, bool given, std::uint32_t value) {
    for (const Bit& bit : bits) {
      bool present = true;
      if (given) present = (value & kAll) ? !(value & bit.mask) : (value & bit.mask) != 0;
      std::printf("%s.%s=%s\n", group, bit.name, present ? "yes" : "no");
    }
  };
  print("function", kFunctions, flags & kHintsFunctions, hints.empty() ? 0 : hints[1]);
  print("decoration", kDecorations, flags & kHintsDecorations, hints.empty() ? 0 : hints[2]);
  return kDone;
}

int WmClass(const Display& display, xcb_window_t window) {
  const std::optional<Display::Property> property = display.Get(window, XCB_ATOM_WM_CLASS);
  if (!property || property->format != 8) {
    std::fprintf(stderr, "xwindow_probe: window 0x%x has no WM_CLASS\n", window);
    return kFailed;
  }
  // Two strings, each ended by a NUL: instance name, then class name.
  const std::string value(property->bytes.begin(), property->bytes.end());
  // For the bytes "xterm\0XTerm\0" split is 5, and what follows is "XTerm\0", from which the
  // closing NUL is then dropped. A value without that last NUL is accepted too.
  const std::size_t split = value.find('\0');
  if (split == std::string::npos) {
    std::fprintf(stderr, "xwindow_probe: WM_CLASS of 0x%x holds a single string\n", window);
    return kFailed;
  }
  std::string className = value.substr(split + 1);
  if (!className.empty() && className.back() == '\0') className.pop_back();
  std::printf("instance=%s\nclass=%s\n", value.substr(0, split).c_str(), className.c_str());
  return kDone;
}

// Succeeds once the server has accepted the message. Whether the window then closes is up to its
// client, so a test has to wait for that itself.
int Close(const Display& display, xcb_window_t window) {
  const xcb_atom_t protocols = display.Atom("WM_PROTOCOLS");
  const xcb_atom_t deleteWindow = display.Atom("WM_DELETE_WINDOW");
  const std::optional<Display::Property> property = display.Get(window, protocols);
  bool takesDelete = false;
  if (property)
    for (std::uint32_t atom : property->Longs()) takesDelete = takesDelete || atom == deleteWindow;
  if (!takesDelete) {
    // A window manager would have to kill the client instead.
    std::fprintf(stderr, "xwindow_probe: window 0x%x does not take WM_DELETE_WINDOW in WM_PROTOCOLS\n", window);
    return kFailed;
  }

  // Zeroed first, because the server is sent the full 32 bytes of the event, including the data
  // fields not set below.
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = protocols;
  event.data.data32[0] = deleteWindow;
  event.data.data32[1] = XCB_CURRENT_TIME;
  xcb_connection_t* c = display.Connection();
  // With an empty event mask the server delivers the event to the client that created the window,
  // whatever events it selected. The check below waits for the server's answer, so the message has
  // left the output buffer before the program ends.
  auto sent = xcb_send_event_checked(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
  if (auto error = Own(xcb_request_check(c, sent))) {
    std::fprintf(stderr, "xwindow_probe: sending WM_DELETE_WINDOW to 0x%x failed (X error %u)\n", window,
                 error->error_code);
    return kFailed;
  }
  return kDone;
}

// Every top-level as the X server makes, places and maps it, in order: the
// places a window manager's frame takes from the moment it is made. Ends
// after SECONDS, or when stopped.
int WatchRoot(const Display& display, long seconds) {
  xcb_connection_t* c = display.Connection();
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // Substructure events on the root report changes to its children. Unlike the redirect mask, this
  // one may be selected by many clients at once, so a running window manager is not disturbed.
  auto selected = xcb_change_window_attributes_checked(c, display.Screen().root, XCB_CW_EVENT_MASK, &mask);
  if (auto error = Own(xcb_request_check(c, selected))) {
    std::fprintf(stderr, "xwindow_probe: cannot watch the root window (X error %u)\n", error->error_code);
    return kFailed;
  }
  // Printed only after the check has come back from the server, so a window made by someone who
  // waited for this line cannot be missed. The flush is needed because stdout to a pipe is
  // buffered in blocks.
  std::printf("ready\n");
  std::fflush(stdout);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    // Polling instead of waiting lets the loop look at the deadline when nothing happens. Null
    // means either no event yet or a lost connection, so the connection is asked which of the two
    // it is.
    auto event = Own(xcb_poll_for_event(c));
    if (!event) {
      if (xcb_connection_has_error(c)) return kFailed;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    // The top bit marks events that another client sent with SendEvent; masking it off gives the
    // plain event type.
    switch (event->response_type & 0x7f) {
      case XCB_CREATE_NOTIFY: {
        const auto* made = reinterpret_cast<const xcb_create_notify_event_t*>(event.get());
        if (made->parent == display.Screen().root)
          std::printf("create 0x%x %d %d %u %u\n", made->window, made->x, made->y, made->width, made->height);
        break;
      }
      case XCB_CONFIGURE_NOTIFY: {
        const auto* placed = reinterpret_cast<const xcb_configure_notify_event_t*>(event.get());
        // Here event is the window on which the notification was selected, not the one that
        // changed. The coordinates are relative to the parent, so for the root's children they are
        // root coordinates.
        if (placed->event == display.Screen().root)
          std::printf("configure 0x%x %d %d %u %u\n", placed->window, placed->x, placed->y, placed->width,
                      placed->height);
        break;
      }
      case XCB_MAP_NOTIFY: {
        const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        if (mapped->event == display.Screen().root) std::printf("map 0x%x\n", mapped->window);
        break;
      }
      default:
        break;
    }
    // Flushed after each event, so a reader sees lines as they come and loses none of them when
    // the probe is stopped by a signal.
    std::fflush(stdout);
  }
  return kDone;
}

int Usage() {
  std::fputs(
      "usage: xwindow_probe screen-size | list | wait-window TITLE TIMEOUT_MS\n"
      "       | geometry ID | motif-hints ID | wm-class ID | close ID | watch-root SECONDS\n",
      stderr);
  return kUsage;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string_view command = argv[1];

  // Commands that wait by design get their own time on top of the watchdog's, so that it does not
  // cut them short: a timeout of 45500 ms gives 20 + 45 = 65 seconds. Their arguments are
  // therefore parsed before the alarm is set.
  unsigned watchdog = kWatchdogSeconds;
  long timeoutMs = 0;
  if (command == "wait-window") {
    if (argc != 4) return Usage();
    char* end = nullptr;
    timeoutMs = std::strtol(argv[3], &end, 10);
    if (end == argv[3] || *end != '\0' || timeoutMs < 0 || timeoutMs > 600'000) return Usage();
    watchdog += static_cast<unsigned>(timeoutMs / 1000);
  }
  long watchSeconds = 0;
  if (command == "watch-root") {
    if (argc != 3) return Usage();
    char* end = nullptr;
    watchSeconds = std::strtol(argv[2], &end, 10);
    if (end == argv[2] || *end != '\0' || watchSeconds < 1 || watchSeconds > 3600) return Usage();
    watchdog += static_cast<unsigned>(watchSeconds);
  }
  // The handler goes in before the alarm, since SIGALRM would otherwise kill the process without a
  // message. Both come before Display, because connecting can itself block.
  std::signal(SIGALRM, Watchdog);
  alarm(watchdog);

  Display display;
  if (!display.Ok()) {
    const char* name = std::getenv("DISPLAY");
    std::fprintf(stderr, "xwindow_probe: cannot connect to X server %s\n", name ? name : "(DISPLAY unset)");
    return kNoServer;
  }

  if (command == "screen-size" && argc == 2) return ScreenSize(display);
  if (command == "list" && argc == 2) return List(display);
  // The argument counts of these two commands were checked above, so argv[2] exists.
  if (command == "wait-window") return WaitWindow(display, argv[2], timeoutMs);
  if (command == "watch-root") return WatchRoot(display, watchSeconds);
  // What remains takes exactly one window id. An unknown command with a valid id falls through to
  // the last line.
  if (argc != 3) return Usage();
  const std::optional<xcb_window_t> window = ParseWindow(argv[2]);
  if (!window) return Usage();
  if (command == "geometry") return Geometry(display, *window);
  if (command == "motif-hints") return MotifHints(display, *window);
  if (command == "wm-class") return WmClass(display, *window);
  if (command == "close") return Close(display, *window);
  return Usage();
}
