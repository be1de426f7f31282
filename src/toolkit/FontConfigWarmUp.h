#pragma once

#include <thread>

// Reading the system's font configuration takes longer than anything else in
// start-up, and Qt needs it only once the application object exists. This
// starts reading it on a thread of its own the moment it is constructed, so
// that it overlaps Qt's own start-up (the display connection, the platform
// plugin); Wait() returns once it is read. Where Qt does not use fontconfig
// it does nothing.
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
