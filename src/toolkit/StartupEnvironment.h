#pragma once

#include <string>

namespace toolkit {

// What the process settles for itself before Qt starts, where the platform
// needs it: a start-up that cannot succeed, or an output nobody reads, must not
// cost the participant the run or leave anything behind.

// A write to a pipe whose reader has gone fails instead of ending the program:
// the first warning Qt prints would otherwise kill it.
void KeepRunningWithoutAReader();

// Where no display can show the window (no X display reachable and no Wayland
// display, as the platform Qt is asked for needs), says so in one line on
// standard error and ends the program with status 1, before Qt would abort.
void EndWhereNoDisplay();

// Until End(), a start-up that fails in Qt (a platform plugin that cannot
// load, say for too little memory) ends the program with status 1 and one line
// on standard error, not with Qt's abort and its advice to reinstall.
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
// would wait for ever for the thread it starts.
void EndWhereNoThreadStarts();

// Where the session gives no usable runtime folder (XDG_RUNTIME_DIR unset, not
// a folder, not the user's, or open to others), Qt would make one in the
// temporary folder as it starts and leave it behind. This gives it a private
// one of the program's own for its start, removed again with Remove() once
// Qt has started, and the session's setting put back.
class StartupRuntimeFolder {
 public:
  StartupRuntimeFolder();
  ~StartupRuntimeFolder();
  StartupRuntimeFolder(const StartupRuntimeFolder&) = delete;
  StartupRuntimeFolder& operator=(const StartupRuntimeFolder&) = delete;

  void Remove();

 private:
  std::string folder_;
  std::string sessionSetting_;
  bool sessionSet_ = false;
};

}  // namespace toolkit
