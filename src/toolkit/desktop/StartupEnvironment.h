#pragma once

#include <string>

struct xcb_connection_t;

namespace toolkit {

// What the process settles for itself before Qt starts, where the platform
// needs it: a start-up that cannot succeed, or an output nobody reads, must not
// cost the participant the run or leave anything behind.

// A write to a pipe whose reader has gone fails instead of ending the program:
// the first warning Qt prints would otherwise kill it.
void KeepRunningWithoutAReader();

// Where no display can show the window (no X display reachable and no Wayland
// display, as the platform Qt is asked for needs), says so in one line on
// standard error, naming what was tried, and ends the program with status 1,
// before Qt would abort; so does an X screen Qt cannot draw the window on (256
// colours or fewer, no true colour beside them: a black window, then a crash).
// The X connection that found the display answering
// stays open until Release(), once Qt has its own: closing a server's only
// client resets the server, and one started with -terminate exits.
class StartupDisplayCheck {
 public:
  StartupDisplayCheck();
  ~StartupDisplayCheck();
  StartupDisplayCheck(const StartupDisplayCheck&) = delete;
  StartupDisplayCheck& operator=(const StartupDisplayCheck&) = delete;

  void Release();

 private:
  xcb_connection_t* connection_ = nullptr;
};

// Until End(), a start-up that fails in Qt (a platform plugin that cannot
// load, say for too little memory) ends the program with status 1 and one line
// on standard error naming the platform asked for, not with Qt's abort and its
// advice to reinstall.
class StartupFailureReport {
 public:
  StartupFailureReport();
  ~StartupFailureReport();
  StartupFailureReport(const StartupFailureReport&) = delete;
  StartupFailureReport& operator=(const StartupFailureReport&) = delete;

  void End();

 private:
  bool reporting_ = true;
};

// Where no thread can start (too little memory or too few processes left),
// says so in one line on standard error and ends the program with status 1:
// Qt's session-bus connection, which screen readers reach the window by,
// would wait for ever for the thread it starts. Where no limit is set, no
// thread is started to find out.
void EndWhereNoThreadStarts();

// Where the session gives no usable runtime folder (XDG_RUNTIME_DIR unset, not
// a folder, not the user's, or open to others), Qt would make one in the
// temporary folder as it starts and leave it behind. This gives it a private
// one of the program's own for its start, removed again with Remove() once
// Qt has started, and the session's settings put back. A Wayland display
// named relative to the session's folder is named by its full path meanwhile.
// A start that ends early (Qt's failure, SIGTERM, SIGINT, SIGHUP) removes the
// folder too.
class StartupRuntimeFolder {
 public:
  StartupRuntimeFolder();
  ~StartupRuntimeFolder();
  StartupRuntimeFolder(const StartupRuntimeFolder&) = delete;
  StartupRuntimeFolder& operator=(const StartupRuntimeFolder&) = delete;

  void Remove();

  // Removes the folder of the start under way, if any; safe in a signal handler.
  static void RemoveOnEarlyEnd();

 private:
  struct SavedSetting {
    std::string value;
    bool set = false;
  };
  void Restore(const char* name, const SavedSetting& setting);

  std::string folder_;
  SavedSetting runtimeSetting_;
  SavedSetting waylandSetting_;
  bool waylandChanged_ = false;
};

}  // namespace toolkit
