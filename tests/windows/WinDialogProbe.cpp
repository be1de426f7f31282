// win_dialog_probe: a message box as the user sees it, and a click on one of
// its buttons. Runs under Wine next to the program that shows it.
//
//   win_dialog_probe wait TITLE SECONDS  waits for a message box whose title
//                                        starts with TITLE; prints title= and
//                                        text= (its message)
//   win_dialog_probe press TITLE BUTTON  clicks ok, cancel or retry
//
// Exit status: 0 done, 1 not found, 2 usage.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/windows/TopLevelWindows.h"
#include "tests/windows/WideText.h"

namespace {

// A message box is a shown dialog (class #32770) with the message in its
// static control 0xFFFF.
HWND FindBox(const std::wstring& title) {
  return FindTopLevelWindow([&title](HWND window) {
    wchar_t kind[64] = {};
    GetClassNameW(window, kind, 64);
    return std::wstring(kind) == L"#32770" && IsWindowVisible(window) && GetDlgItem(window, 0xFFFF) &&
           WindowText(window).rfind(title, 0) == 0;
  });
}

int Usage() {
  std::fprintf(stderr, "usage: win_dialog_probe wait TITLE SECONDS | press TITLE ok|cancel|retry\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Usage();
  const std::string command = argv[1];
  const std::wstring title = Widen(argv[2]);
  if (command == "wait") {
    const DWORD until = GetTickCount() + 1000 * static_cast<DWORD>(std::atoi(argv[3]));
    HWND box = nullptr;
    while (!(box = FindBox(title))) {
      if (GetTickCount() > until) {
        std::fprintf(stderr, "win_dialog_probe: no message box titled \"%s...\"\n", argv[2]);
        return 1;
      }
      Sleep(100);
    }
    std::printf("title=%s\n", Narrow(WindowText(box)).c_str());
    std::printf("text=%s\n", Narrow(WindowText(GetDlgItem(box, 0xFFFF))).c_str());
    return 0;
  }
  if (command == "press") {
    const std::string name = argv[3];
    const int id = name == "ok" ? IDOK : name == "cancel" ? IDCANCEL : name == "retry" ? IDRETRY : 0;
    if (!id) return Usage();
    HWND box = FindBox(title);
    HWND button = box ? GetDlgItem(box, id) : nullptr;
    if (!button) {
      std::fprintf(stderr, "win_dialog_probe: no %s button on a message box titled \"%s...\"\n", argv[3], argv[2]);
      return 1;
    }
    PostMessageW(button, BM_CLICK, 0, 0);
    return 0;
  }
  return Usage();
}
