// The top-level windows of the desktop, front to back as EnumWindows lists
// them, and the first of them a probe is looking for.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

inline BOOL CALLBACK AddTopLevelWindow(HWND window, LPARAM windows) {
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

inline std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(AddTopLevelWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

inline HWND FindTopLevelWindow(const std::function<bool(HWND)>& wanted) {
  for (HWND window : TopLevelWindows())
    if (wanted(window)) return window;
  return nullptr;
}
