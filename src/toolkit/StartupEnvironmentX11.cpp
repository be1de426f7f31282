#include "StartupEnvironment.h"

#include <QtGlobal>

#include <xcb/xcb.h>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include "DesktopSession.h"

namespace toolkit {

void KeepRunningWithoutAReader() { std::signal(SIGPIPE, SIG_IGN); }

namespace {

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool XDisplayAnswers(const std::string& display) {
  if (display.empty()) return false;
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

bool WaylandDisplayNamed() {
  const std::string display = Setting("WAYLAND_DISPLAY");
  if (!display.empty() && display.front() == '/') return access(display.c_str(), F_OK) == 0;
  const std::string runtime = Setting("XDG_RUNTIME_DIR");
  if (runtime.empty()) return false;
  return access((runtime + "/" + (display.empty() ? "wayland-0" : display)).c_str(), F_OK) == 0;
}

}  // namespace

void EndWhereNoDisplay() {
  // The platforms Qt will try, in order; where none is named, Qt's own choice:
  // Wayland in a Wayland session, X otherwise.
  std::string platforms = Setting("QT_QPA_PLATFORM");
  if (platforms.empty())
    platforms = IsWaylandSession(qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE")) ? "wayland;xcb" : "xcb";
  std::istringstream list(platforms);
  for (std::string platform; std::getline(list, platform, ';');) {
    platform = platform.substr(0, platform.find(':'));
    if (platform == "xcb") {
      if (XDisplayAnswers(Setting("DISPLAY"))) return;
    } else if (platform.rfind("wayland", 0) == 0) {
      if (WaylandDisplayNamed()) return;
    } else {
      return;  // a platform of another kind (offscreen, vnc, ...): Qt's to judge
    }
  }
  const std::string display = Setting("DISPLAY");
  if (display.empty())
    std::fputs("vaardigheidstest: no display to show the window on: DISPLAY is not set\n", stderr);
  else
    std::fprintf(stderr, "vaardigheidstest: cannot connect to the display \"%s\" to show the window on\n",
                 display.c_str());
  std::exit(1);
}

void EndWhereNoThreadStarts() {
  // Qt's X connection reads its events on a thread, and the session-bus
  // connection runs on another: two must be able to run side by side, so
  // each waits until the other has been started.
  std::mutex started;
  std::unique_lock both(started);
  const auto wait = [&started] { std::lock_guard wait(started); };
  try {
    std::thread first(wait);
    try {
      std::thread second(wait);
      both.unlock();
      second.join();
    } catch (...) {
      both.unlock();
      first.join();
      throw;
    }
    first.join();
  } catch (const std::system_error& error) {
    std::fprintf(stderr, "vaardigheidstest: cannot start a thread (%s): too little memory or too many processes\n",
                 error.what());
    std::exit(1);
  }
}

namespace {

bool UsableRuntimeFolder(const std::string& folder) {
  struct stat status {};
  return !folder.empty() && stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_uid == geteuid() && (status.st_mode & 0777) == 0700;
}

}  // namespace

StartupRuntimeFolder::StartupRuntimeFolder() {
  const char* session = std::getenv("XDG_RUNTIME_DIR");
  if (session && UsableRuntimeFolder(session)) return;
  sessionSet_ = session != nullptr;
  if (session) sessionSetting_ = session;
  std::string temporary = Setting("TMPDIR");
  if (temporary.empty()) temporary = "/tmp";
  const std::string pattern = temporary + "/vaardigheidstest-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) return;  // Qt then falls back as it always did
  folder_ = name.data();
  setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
}

StartupRuntimeFolder::~StartupRuntimeFolder() { Remove(); }

void StartupRuntimeFolder::Remove() {
  if (folder_.empty()) return;
  rmdir(folder_.c_str());
  folder_.clear();
  if (sessionSet_)
    setenv("XDG_RUNTIME_DIR", sessionSetting_.c_str(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace toolkit
