#include "toolkit/desktop/StartupEnvironment.h"

#include <QtGlobal>

#include <xcb/xcb.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "toolkit/desktop/DesktopSession.h"

namespace toolkit {

void KeepRunningWithoutAReader() { std::signal(SIGPIPE, SIG_IGN); }

namespace {

constexpr const char* kDefaultWaylandDisplay = "wayland-0";

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The platforms Qt will try, in order; where none is named, Qt's own choice:
// Wayland in a Wayland session, X otherwise.
std::vector<std::string> PlatformsToTry() {
  std::string platforms = Setting("QT_QPA_PLATFORM");
  if (platforms.empty())
    platforms = IsWaylandSession(qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE")) ? "wayland;xcb" : "xcb";
  std::vector<std::string> list;
  std::istringstream named(platforms);
  for (std::string platform; std::getline(named, platform, ';');) list.push_back(platform.substr(0, platform.find(':')));
  return list;
}

bool IsWayland(const std::string& platform) { return platform.rfind("wayland", 0) == 0; }

// Where the Wayland display's socket is: WAYLAND_DISPLAY as a full path, or
// that name (wayland-0 where none is set) in the runtime folder; empty where
// there is no folder to look in.
std::string WaylandSocket(const std::string& runtimeFolder) {
  std::string display = Setting("WAYLAND_DISPLAY");
  if (!display.empty() && display.front() == '/') return display;
  if (runtimeFolder.empty()) return "";
  return runtimeFolder + "/" + (display.empty() ? kDefaultWaylandDisplay : display);
}

// Why the Wayland display cannot be reached; empty where its socket is there.
std::string WaylandDisplayMissing() {
  const std::string socket = WaylandSocket(Setting("XDG_RUNTIME_DIR"));
  if (!socket.empty() && access(socket.c_str(), F_OK) == 0) return "";
  std::string display = Setting("WAYLAND_DISPLAY");
  if (display.empty()) display = kDefaultWaylandDisplay;
  if (display.front() == '/') return "no Wayland display at \"" + display + "\"";
  if (socket.empty()) return "no Wayland display \"" + display + "\": XDG_RUNTIME_DIR is not set";
  return "no Wayland display \"" + display + "\" in \"" + Setting("XDG_RUNTIME_DIR") + "\"";
}

// A connection to the display where it answers; null otherwise.
xcb_connection_t* ConnectionThatAnswers(const std::string& display, int& screenNumber) {
  if (display.empty()) return nullptr;
  xcb_connection_t* connection = xcb_connect(display.c_str(), &screenNumber);
  if (xcb_connection_has_error(connection) == 0) return connection;
  xcb_disconnect(connection);
  return nullptr;
}

// Qt draws the window into a picture of the screen's true colours; a screen
// of a colour table (256 colours) gives it none, and the window stays black.
// The colour depth of the screen where it has no true colour of 16 bits or
// more; 0 where it has (or where there is no such screen: Qt's to tell).
unsigned DepthWithoutTrueColour(xcb_connection_t* connection, int screenNumber) {
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
  if (screens.rem == 0) return 0;
  for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem > 0; xcb_depth_next(&depths)) {
    if (depths.data->depth < 16) continue;
    for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0; xcb_visualtype_next(&visuals))
      if (visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR || visuals.data->_class == XCB_VISUAL_CLASS_DIRECT_COLOR)
        return 0;
  }
  return screens.data->root_depth;
}

}  // namespace

StartupDisplayCheck::StartupDisplayCheck() {
  const std::string display = Setting("DISPLAY");
  std::vector<std::string> tried;
  bool onlyX = true;
  for (const std::string& platform : PlatformsToTry()) {
    if (platform == "xcb") {
      int screenNumber = 0;
      connection_ = ConnectionThatAnswers(display, screenNumber);
      if (connection_) {
        if (const unsigned depth = DepthWithoutTrueColour(connection_, screenNumber)) {
          std::fprintf(stderr,
                       "vaardigheidstest: cannot show the window on the display \"%s\": its screen has %llu colours, "
                       "the window needs 65536 or more (16-bit colour)\n",
                       display.c_str(), 1ULL << depth);
          std::exit(1);
        }
        return;
      }
      tried.push_back(display.empty() ? "DISPLAY is not set" : "cannot connect to the X display \"" + display + "\"");
    } else if (IsWayland(platform)) {
      const std::string missing = WaylandDisplayMissing();
      if (missing.empty()) return;
      tried.push_back(missing);
      onlyX = false;
    } else {
      return;  // a platform of another kind (offscreen, vnc, ...): Qt's to judge
    }
  }
  if (onlyX && !display.empty()) {
    std::fprintf(stderr, "vaardigheidstest: cannot connect to the display \"%s\" to show the window on\n",
                 display.c_str());
  } else {
    std::string reasons;
    for (const std::string& reason : tried) reasons += (reasons.empty() ? "" : "; ") + reason;
    std::fprintf(stderr, "vaardigheidstest: no display to show the window on: %s\n", reasons.c_str());
  }
  std::exit(1);
}

StartupDisplayCheck::~StartupDisplayCheck() { Release(); }

void StartupDisplayCheck::Release() {
  if (connection_) xcb_disconnect(connection_);
  connection_ = nullptr;
}

namespace {

bool UsableRuntimeFolder(const std::string& folder) {
  struct stat status {};
  return !folder.empty() && stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_uid == geteuid() && (status.st_mode & 0777) == 0700;
}

// The folder of the start under way, for a signal handler to remove.
std::array<char, 4096> earlyEndFolder{};
constexpr std::array kEndingSignals{SIGTERM, SIGINT, SIGHUP};
std::array<struct sigaction, kEndingSignals.size()> sessionActions{};

void RemoveAndEnd(int signal) {
  StartupRuntimeFolder::RemoveOnEarlyEnd();
  raise(signal);  // the default action again (SA_RESETHAND), not blocked (SA_NODEFER)
}

// The signals that end a process by default remove the folder first; one the
// caller ignores stays ignored.
void RemoveOnEndingSignals() {
  struct sigaction removing {};
  removing.sa_handler = RemoveAndEnd;
  removing.sa_flags = SA_RESETHAND | SA_NODEFER;
  sigemptyset(&removing.sa_mask);
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    sigaction(kEndingSignals[i], nullptr, &sessionActions[i]);
    if (sessionActions[i].sa_handler == SIG_DFL) sigaction(kEndingSignals[i], &removing, nullptr);
  }
}

void RestoreEndingSignals() {
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) sigaction(kEndingSignals[i], &sessionActions[i], nullptr);
}

// A folder of the program's own in the temporary folder, or in /tmp where that
// is missing (Qt would otherwise make its own at the root), made in the
// signal handlers' name buffer so that a signal at any moment finds it;
// false where none can be made.
bool MakePrivateFolder() {
  std::vector<std::string> parents{"/tmp"};
  if (const std::string temporary = Setting("TMPDIR"); !temporary.empty() && temporary != "/tmp")
    parents.insert(parents.begin(), temporary);
  for (const std::string& parent : parents) {
    const std::string pattern = parent + "/vaardigheidstest-XXXXXX";
    if (pattern.size() >= earlyEndFolder.size()) continue;
    pattern.copy(earlyEndFolder.data(), pattern.size());
    earlyEndFolder[pattern.size()] = '\0';
    if (mkdtemp(earlyEndFolder.data())) return true;
  }
  earlyEndFolder[0] = '\0';
  return false;
}

}  // namespace

StartupRuntimeFolder::StartupRuntimeFolder() {
  const std::string session = Setting("XDG_RUNTIME_DIR");
  if (UsableRuntimeFolder(session)) return;
  runtimeSetting_ = {session, std::getenv("XDG_RUNTIME_DIR") != nullptr};
  RemoveOnEndingSignals();
  if (!MakePrivateFolder()) {
    RestoreEndingSignals();
    return;  // Qt then falls back as it always did
  }
  folder_ = earlyEndFolder.data();
  // Qt's Wayland connection looks for the socket in the runtime folder.
  for (const std::string& platform : PlatformsToTry()) {
    if (!IsWayland(platform)) continue;
    const std::string socket = WaylandSocket(session);
    if (!socket.empty() && socket != Setting("WAYLAND_DISPLAY") && access(socket.c_str(), F_OK) == 0) {
      waylandSetting_ = {Setting("WAYLAND_DISPLAY"), std::getenv("WAYLAND_DISPLAY") != nullptr};
      waylandChanged_ = true;
      setenv("WAYLAND_DISPLAY", socket.c_str(), 1);
    }
    break;
  }
  setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
}

StartupRuntimeFolder::~StartupRuntimeFolder() { Remove(); }

void StartupRuntimeFolder::RemoveOnEarlyEnd() {
  if (earlyEndFolder[0] != '\0') rmdir(earlyEndFolder.data());
}

void StartupRuntimeFolder::Restore(const char* name, const SavedSetting& setting) {
  if (setting.set)
    setenv(name, setting.value.c_str(), 1);
  else
    unsetenv(name);
}

void StartupRuntimeFolder::Remove() {
  if (folder_.empty()) return;
  RestoreEndingSignals();
  rmdir(folder_.c_str());
  earlyEndFolder[0] = '\0';
  folder_.clear();
  Restore("XDG_RUNTIME_DIR", runtimeSetting_);
  if (waylandChanged_) Restore("WAYLAND_DISPLAY", waylandSetting_);
  waylandChanged_ = false;
}

}  // namespace toolkit
