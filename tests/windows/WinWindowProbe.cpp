// win_window_probe: looks at the program's window the way Windows and its
// taskbar see it, and does what the taskbar button does. Runs under Wine next
// to the program (same prefix, same display).
//
//   win_window_probe wait TITLE SECONDS  waits for a top-level window titled TITLE
//   win_window_probe geometry TITLE      window and client rectangles, the screen
//   win_window_probe state TITLE         shown, minimised, maximised, active
//   win_window_probe taskbar TITLE       the windows that have a taskbar button: label, owner of TITLE
//   win_window_probe minimize TITLE      a click on the taskbar button of the active window
//   win_window_probe restore TITLE       a click on the taskbar button of a minimised window
//   win_window_probe close TITLE         the close button
//   win_window_probe close-taskbar TITLE Close on the taskbar button's menu
//   win_window_probe colors              the system's colours, as GetSysColor gives them
//   win_window_probe sunken-edge         the colour of each line of DrawEdge(EDGE_SUNKEN)
//   win_window_probe set-colors NAME=R,G,B ...  changes them as Display settings does (SetSysColors)
//   win_window_probe font FAMILY         whether the system's GDI has that family, in a process of its own
//
// Output lines are name=value. Exit status: 0 done, 1 not found, 2 usage.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "tests/windows/TopLevelWindows.h"
#include "tests/windows/WideText.h"

namespace {

// The program's window: the top-level with that title and a caption (the
// taskbar entry's own window is captionless to the eye but has the label).
HWND FindProgramWindow(const std::wstring& title) {
  return FindTopLevelWindow([&title](HWND window) {
    return WindowText(window) == title && (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
  });
}

// Where the taskbar puts a button: a shown top-level that is not a tool
// window and has no owner, or that asks for one (WS_EX_APPWINDOW).
bool HasTaskbarButton(HWND window) {
  const LONG_PTR ex = GetWindowLongPtrW(window, GWL_EXSTYLE);
  if (!IsWindowVisible(window)) return false;
  if (ex & WS_EX_APPWINDOW) return true;
  return !(ex & WS_EX_TOOLWINDOW) && !GetWindow(window, GW_OWNER);
}

// The windows of a process that have a taskbar button.
std::vector<HWND> TaskbarButtons(DWORD process) {
  std::vector<HWND> buttons;
  for (HWND window : TopLevelWindows()) {
    DWORD its_process = 0;
    GetWindowThreadProcessId(window, &its_process);
    if (its_process == process && HasTaskbarButton(window)) buttons.push_back(window);
  }
  return buttons;
}

// The window whose taskbar button stands for the program's window: its own, or
// the owner's.
HWND TaskbarWindow(HWND window) {
  if (HasTaskbarButton(window)) return window;
  HWND owner = GetWindow(window, GW_OWNER);
  return owner ? owner : window;
}

void PrintRect(const char* name, const RECT& r) {
  std::printf("%s=%ld %ld %ld %ld\n", name, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The system colours the tests look at, by their names in the registry.
struct NamedColour {
  const char* name;
  int index;
};
constexpr NamedColour kColours[] = {
    {"ButtonFace", COLOR_BTNFACE},   {"Window", COLOR_WINDOW},         {"WindowText", COLOR_WINDOWTEXT},
    {"ButtonText", COLOR_BTNTEXT},   {"Hilight", COLOR_HIGHLIGHT},     {"HilightText", COLOR_HIGHLIGHTTEXT},
    {"ButtonHilight", COLOR_BTNHIGHLIGHT}, {"ButtonShadow", COLOR_BTNSHADOW},
};

int SetColours(int count, char** settings) {
  std::vector<int> indexes;
  std::vector<COLORREF> values;
  for (int i = 0; i < count; ++i) {
    const std::string setting = settings[i];
    const size_t equals = setting.find('=');
    int r = 0, g = 0, b = 0;
    const NamedColour* found = nullptr;
    for (const NamedColour& colour : kColours)
      if (setting.compare(0, equals, colour.name) == 0 && std::string(colour.name).size() == equals) found = &colour;
    if (!found || std::sscanf(setting.c_str() + equals + 1, "%d,%d,%d", &r, &g, &b) != 3) {
      std::fprintf(stderr, "win_window_probe: not a colour setting: %s\n", setting.c_str());
      return 2;
    }
    indexes.push_back(found->index);
    values.push_back(RGB(r, g, b));
  }
  return SetSysColors(static_cast<int>(indexes.size()), indexes.data(), values.data()) ? 0 : 1;
}

int CALLBACK CountFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM parameter) {
  ++*reinterpret_cast<int*>(parameter);
  return 1;
}

int Usage() {
  std::fprintf(stderr, "usage: win_window_probe wait|geometry|state|taskbar|minimize|restore|close|close-taskbar TITLE [SECONDS]\n"
               "       win_window_probe colors | sunken-edge | set-colors NAME=R,G,B... | font FAMILY\n");
  return 2;
}

// Windows' own sunken border, drawn into a bitmap of its own: the colour of
// each of its lines, read in the middle of the line.
int PrintSunkenEdge() {
  constexpr int kSize = 16;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kSize, kSize);
  HGDIOBJ before = SelectObject(dc, bitmap);
  RECT rect{0, 0, kSize, kSize};
  const bool drawn = DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT);
  struct Line {
    const char* name;
    int x, y;
  };
  constexpr int kMiddle = kSize / 2;
  constexpr Line kLines[] = {
      {"OuterUpper", kMiddle, 0},         {"InnerUpper", kMiddle, 1},         {"OuterLeft", 0, kMiddle},
      {"InnerLeft", 1, kMiddle},          {"OuterLower", kMiddle, kSize - 1}, {"InnerLower", kMiddle, kSize - 2},
      {"OuterRight", kSize - 1, kMiddle}, {"InnerRight", kSize - 2, kMiddle},
  };
  for (const Line& line : kLines) {
    const COLORREF value = GetPixel(dc, line.x, line.y);
    std::printf("%s=%d,%d,%d\n", line.name, GetRValue(value), GetGValue(value), GetBValue(value));
  }
  SelectObject(dc, before);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return drawn ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "sunken-edge") return PrintSunkenEdge();
  if (argc == 2 && std::string(argv[1]) == "colors") {
    for (const NamedColour& colour : kColours) {
      const COLORREF value = GetSysColor(colour.index);
      std::printf("%s=%d,%d,%d\n", colour.name, GetRValue(value), GetGValue(value), GetBValue(value));
    }
    return 0;
  }
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  if (command == "set-colors") return SetColours(argc - 2, argv + 2);
  const std::wstring title = Widen(argv[2]);
  if (command == "font") {
    LOGFONTW font{};
    font.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(font.lfFaceName, title.c_str(), LF_FACESIZE - 1);
    HDC screen = GetDC(nullptr);
    int faces = 0;
    EnumFontFamiliesExW(screen, &font, CountFamily, reinterpret_cast<LPARAM>(&faces), 0);
    ReleaseDC(nullptr, screen);
    std::printf("installed=%s\n", faces > 0 ? "yes" : "no");
    return 0;
  }

  if (command == "wait") {
    const DWORD until = GetTickCount() + 1000 * static_cast<DWORD>(argc > 3 ? std::atoi(argv[3]) : 20);
    for (;;) {
      if (FindProgramWindow(title)) return 0;
      if (GetTickCount() > until) return 1;
      Sleep(100);
    }
  }

  HWND window = FindProgramWindow(title);
  if (!window) {
    std::fprintf(stderr, "win_window_probe: no window titled \"%s\"\n", argv[2]);
    return 1;
  }

  if (command == "geometry") {
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    OffsetRect(&client, corner.x, corner.y);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    PrintRect("window", outer);
    PrintRect("client", client);
    std::printf("screen=%d %d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    PrintRect("workarea", work);
    return 0;
  }
  if (command == "state") {
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    std::printf("visible=%s\n", IsWindowVisible(window) ? "yes" : "no");
    std::printf("minimized=%s\n", IsIconic(window) || IsIconic(TaskbarWindow(window)) ? "yes" : "no");
    std::printf("maximized=%s\n", IsZoomed(window) ? "yes" : "no");
    std::printf("active=%s\n", GetForegroundWindow() == window ? "yes" : "no");
    std::printf("minimizebox=%s\n", style & WS_MINIMIZEBOX ? "yes" : "no");
    std::printf("maximizebox=%s\n", style & WS_MAXIMIZEBOX ? "yes" : "no");
    std::printf("sysmenu=%s\n", style & WS_SYSMENU ? "yes" : "no");
    std::printf("sizeable=%s\n", style & WS_THICKFRAME ? "yes" : "no");
    return 0;
  }
  if (command == "taskbar") {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    const std::vector<HWND> buttons = TaskbarButtons(process);
    std::printf("buttons=%zu\n", buttons.size());
    for (HWND button : buttons) {
      std::printf("label=%s\n", Narrow(WindowText(button)).c_str());
      std::printf("icon=%s\n", SendMessageW(button, WM_GETICON, ICON_BIG, 0) ||
                                       GetClassLongPtrW(button, GCLP_HICON) ? "yes" : "no");
      std::printf("minimizable=%s\n", GetWindowLongPtrW(button, GWL_STYLE) & WS_MINIMIZEBOX ? "yes" : "no");
      std::printf("is_window=%s\n", button == window ? "yes" : "no");
    }
    std::printf("owner_of_window=%s\n", GetWindow(window, GW_OWNER) ? "yes" : "no");
    return 0;
  }
  // The taskbar sends the button's window the system command for a click; a
  // window without a minimise box is left alone by it on Windows itself.
  if (command == "minimize" || command == "restore") {
    HWND target = TaskbarWindow(window);
    if (command == "minimize" && !(GetWindowLongPtrW(target, GWL_STYLE) & WS_MINIMIZEBOX)) {
      std::fprintf(stderr, "win_window_probe: the taskbar button's window has no minimise box\n");
      return 1;
    }
    const WPARAM what = command == "minimize" ? SC_MINIMIZE : SC_RESTORE;
    if (command == "restore") SetForegroundWindow(target);
    SendMessageW(target, WM_SYSCOMMAND, what, 0);
    return 0;
  }
  if (command == "close" || command == "close-taskbar") {
    PostMessageW(command == "close" ? window : TaskbarWindow(window), WM_SYSCOMMAND, SC_CLOSE, 0);
    return 0;
  }
  return Usage();
}
