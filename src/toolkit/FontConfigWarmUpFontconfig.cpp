#include "FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

// FcInit loads the configuration and the font caches into the process-wide
// configuration that Qt's font database then finds already there.
FontConfigWarmUp::FontConfigWarmUp() : reader_([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() { Wait(); }

void FontConfigWarmUp::Wait() {
  if (reader_.joinable()) reader_.join();
}
