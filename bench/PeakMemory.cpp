/*
 * Scans the process status for its VmHWM line; stol skips the leading blanks and stops before the
 * unit.
 */
#include "bench/PeakMemory.h"

#include <fstream>
#include <string>

long PeakResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}
