#pragma once

#include <thread>

// Reading the system's font configuration takes longer than anything else in
// start-up, and Qt needs it only once the application object exists. This
// starts reading it on a thread of its own the moment it is constructed, so
// that it overlaps Qt's own start-up (the display connection, the platform
// plugin); Wait() returns once it is read. Where Qt does not use fontconfig
// it does nothing.
//
// fontconfig reads environment variables all through its start-up, and
// getenv() is not safe against a setenv() or unsetenv() on another thread. So
// the environment must be settled before this is constructed, and nothing may
// change it until Wait() has returned. Qt's own start-up changes it in one case
// only: the X11 plugin removes DESKTOP_STARTUP_ID (a launcher's start-up
// notification) while it connects. Where that variable is set, the
// configuration is left for Qt to read on the main thread, as it does anyway.
class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  ~FontConfigWarmUp();
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

  void Wait();

 private:
  std::thread reader_;
};
