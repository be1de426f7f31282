/*
 * Starts no thread, so Wait() has nothing to join and returns at once.
 */
#include "FontConfigWarmUp.h"

FontConfigWarmUp::FontConfigWarmUp() = default;

FontConfigWarmUp::~FontConfigWarmUp() = default;

void FontConfigWarmUp::Wait() {}
