// win_shortcut_probe: what a shortcut (.lnk) starts, as Windows' shell reads it.
//
//   win_shortcut_probe FILE.lnk   prints target=, arguments=, workdir=
//
// Exit status: 0 read, 1 not a shortcut Windows can read, 2 usage.
#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

#include "tests/windows/WideText.h"

namespace {

void Print(const char* name, const wchar_t* value) {
  char narrow[MAX_PATH * 4] = {};
  WideCharToMultiByte(CP_UTF8, 0, value, -1, narrow, sizeof narrow, nullptr, nullptr);
  std::printf("%s=%s\n", name, narrow);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: win_shortcut_probe FILE.lnk\n");
    return 2;
  }
  CoInitialize(nullptr);
  IShellLinkW* link = nullptr;
  IPersistFile* file = nullptr;
  int status = 1;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&link))) &&
      SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
      SUCCEEDED(file->Load(Widen(argv[1]).c_str(), STGM_READ))) {
    wchar_t text[MAX_PATH] = {};
    // The path as stored, not resolved again against this machine.
    link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
    Print("target", text);
    text[0] = L'\0';
    link->GetArguments(text, MAX_PATH);
    Print("arguments", text);
    text[0] = L'\0';
    link->GetWorkingDirectory(text, MAX_PATH);
    Print("workdir", text);
    status = 0;
  } else {
    std::fprintf(stderr, "win_shortcut_probe: %s is no shortcut Windows can read\n", argv[1]);
  }
  if (file) file->Release();
  if (link) link->Release();
  CoUninitialize();
  return status;
}
