#include "FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

// FcInit loads the configuration and the font caches into the process-wide
// configuration that Qt's font database then finds already there.
FontConfigWarmUp::FontConfigWarmUp() {
  if (std::getenv("DESKTOP_STARTUP_ID") == nullptr) reader_ = std::thread([] { FcInit(); });
}

FontConfigWarmUp::~FontConfigWarmUp() { Wait(); }

void FontConfigWarmUp::Wait() {
  if (reader_.joinable()) reader_.join();
}
