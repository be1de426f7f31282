// Start-up as the participant sees it, measured from outside the process:
// from just before the program is started to the moment the X server has put
// the first complete picture of its top-level window on the screen.
//
// The probe watches the root window for new top-level windows and puts a
// DAMAGE object on each the moment it is created, so it sees every drawing
// request the server carries out on it. A window's first frame is complete
// when the rectangles drawn into it since its creation cover the whole window.
// Qt creates its windows without a background, so the server paints nothing
// into them by itself: what covers the window is the program's own drawing.
// The watched programs must run on a server of their own with no window
// manager, so every new top-level window is theirs.
//
// Usage: bench_first_frame STARTS NAME=PROGRAM [NAME=PROGRAM ...]
// Starts the programs in turn, STARTS times each (after one uncounted start of
// each, which fills the caches), ends each once its frame is seen, and prints
// per program:  NAME median_us=N min_us=N max_us=N starts=N
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "bench/Percentile.h"

extern char** environ;

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "bench_first_frame: %s\n", what.c_str());
  std::exit(1);
}

// Which pixels of one window have been drawn since it was created.
class Coverage {
 public:
  Coverage() = default;
  Coverage(int width, int height)
      : width_(width), height_(height), drawn_(static_cast<std::size_t>(width) * height, false) {}

  void Add(int x, int y, int width, int height) {
    const int left = std::max(0, x), top = std::max(0, y);
    const int right = std::min(width_, x + width), bottom = std::min(height_, y + height);
    for (int row = top; row < bottom; ++row)
      for (int column = left; column < right; ++column) {
        auto pixel = drawn_.begin() + static_cast<std::ptrdiff_t>(row) * width_ + column;
        if (!*pixel) {
          *pixel = true;
          ++count_;
        }
      }
  }
  bool Complete() const { return width_ > 0 && height_ > 0 && count_ == drawn_.size(); }

 private:
  int width_ = 0, height_ = 0;
  std::vector<bool> drawn_;
  std::size_t count_ = 0;
};

class Probe {
 public:
  Probe() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) Fail("cannot connect to the X server ($DISPLAY)");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present) Fail("the X server has no DAMAGE extension");
    damageEvent_ = damage->first_event;
    std::free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t cookie = xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
      std::free(error);
      Fail("cannot watch the root window (is a window manager running?)");
    }
  }
  ~Probe() { xcb_disconnect(connection_); }

  // Starts the program and returns microseconds until its first complete frame.
  double TimeOneStart(const std::string& program) {
    windows_.clear();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t child = 0;
    const BenchClock::time_point started = BenchClock::now();
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) Fail("cannot start " + program + ": " + std::strerror(spawned));

    const BenchClock::time_point deadline = started + std::chrono::seconds(20);
    BenchClock::time_point framed{};
    bool seen = false;
    while (!seen) {
      xcb_flush(connection_);
      xcb_generic_event_t* event = xcb_poll_for_event(connection_);
      if (!event) {
        if (xcb_connection_has_error(connection_)) Fail("lost the X server");
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) Fail(program + " ended before its first frame");
        if (BenchClock::now() > deadline) {
          kill(child, SIGKILL);
          waitpid(child, nullptr, 0);
          Fail(program + " showed no complete frame within 20 s");
        }
        pollfd watch{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&watch, 1, 50);
        continue;
      }
      const BenchClock::time_point received = BenchClock::now();
      seen = Handle(event);
      if (seen) framed = received;
      std::free(event);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return MicrosecondsBetween(started, framed);
  }

 private:
  // True when this event completes a window's first frame.
  bool Handle(const xcb_generic_event_t* event) {
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
      if (created->parent != root_) return false;
      // At once, before the program can have been told to draw: that needs
      // the window mapped and exposed first.
      xcb_damage_create(connection_, xcb_generate_id(connection_), created->window,
                        XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
      windows_[created->window] = Coverage(created->width, created->height);
    } else if (type == XCB_CONFIGURE_NOTIFY) {
      const auto* configured = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
      if (const auto found = windows_.find(configured->window); found != windows_.end())
        found->second = Coverage(configured->width, configured->height);  // drawn again at the new size
    } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
      const auto* damaged = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
      if (const auto found = windows_.find(damaged->drawable); found != windows_.end()) {
        found->second.Add(damaged->area.x, damaged->area.y, damaged->area.width, damaged->area.height);
        return found->second.Complete();
      }
    }
    return false;
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  uint8_t damageEvent_ = 0;
  std::map<xcb_window_t, Coverage> windows_;
};

struct Side {
  std::string name, program;
  std::vector<double> us;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) Fail("usage: bench_first_frame STARTS NAME=PROGRAM [NAME=PROGRAM ...]");
  const int starts = std::atoi(argv[1]);
  if (starts <= 0) Fail("STARTS must be a positive number");
  std::vector<Side> sides;
  for (int i = 2; i < argc; ++i) {
    const char* equals = std::strchr(argv[i], '=');
    if (!equals) Fail(std::string("not NAME=PROGRAM: ") + argv[i]);
    sides.push_back({std::string(argv[i], static_cast<std::size_t>(equals - argv[i])), equals + 1, {}});
  }

  Probe probe;
  for (const Side& side : sides) probe.TimeOneStart(side.program);
  for (int start = 0; start < starts; ++start)
    for (Side& side : sides) side.us.push_back(probe.TimeOneStart(side.program));

  for (const Side& side : sides)
    std::printf("%s median_us=%.0f min_us=%.0f max_us=%.0f starts=%zu\n", side.name.c_str(),
                Percentile(side.us, 0.5), Percentile(side.us, 0.0), Percentile(side.us, 1.0), side.us.size());
  return 0;
}
