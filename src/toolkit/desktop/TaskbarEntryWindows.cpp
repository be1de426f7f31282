// Windows: the taskbar labels a button with the text of the window it belongs
// to, and minimises through it only a window that has a minimise box. So the
// button belongs to a window of the application's own, as in the classic
// Windows programs: never seen (no size), titled with the label, carrying the
// program's icon and a minimise box, and owning the program's window. The
// program's window keeps its title and its title bar without a minimise
// button; as an owned window it has no button of its own. Windows hides an
// owned window while its owner is minimised and shows it again when the owner
// is restored, so the taskbar button minimises and restores the program.
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QWidget>

#include <windows.h>
#include <shobjidl.h>

#include <utility>

#include "toolkit/desktop/TaskbarEntry.h"

namespace toolkit {

namespace {

constexpr wchar_t kEntryClass[] = L"VaardigheidstestTaskbarEntry";
// Posted to the entry: the program's window has been shown; wParam says
// whether it was asked to start minimised.
constexpr UINT kProgramWindowShown = WM_APP + 1;

HWND programWindow = nullptr;

// Qt gives a top-level window without a parent of its own no owner each time
// it shows it, so the entry takes it over once it is shown: as its owner, and
// in the taskbar, where the window's own button goes.
void TakeOver(HWND entry) {
  SetWindowLongPtrW(programWindow, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(entry));
  ITaskbarList* taskbar = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList,
                                 reinterpret_cast<void**>(&taskbar)))) {
    if (SUCCEEDED(taskbar->HrInit())) taskbar->DeleteTab(programWindow);
    taskbar->Release();
  }
}

LRESULT CALLBACK EntryProcedure(HWND entry, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kProgramWindowShown:
      TakeOver(entry);
      // Minimised as by its taskbar button, the owner hides the window it owns
      // until it is restored.
      if (wParam) DefWindowProcW(entry, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      return 0;
    case WM_SYSCOMMAND:
      // The entry's Close ends the program as the close button does.
      if ((wParam & 0xFFF0) == SC_CLOSE) {
        PostMessageW(programWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
      }
      break;
    case WM_ACTIVATE:
      // The participant never works in the entry: the program's window takes
      // the activation (and with it the focus) whenever the entry gets it.
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && programWindow &&
          IsWindowVisible(programWindow)) {
        SetActiveWindow(programWindow);
        return 0;
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(entry, message, wParam, lParam);
}

HWND CreateEntry(const QString& label) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  // The program's own icon, the first in its resources.
  const HICON icon = LoadIconW(instance, L"IDI_ICON1");
  WNDCLASSEXW entryClass{};
  entryClass.cbSize = sizeof(entryClass);
  entryClass.lpfnWndProc = EntryProcedure;
  entryClass.hInstance = instance;
  entryClass.hIcon = icon;
  entryClass.hIconSm = icon;
  entryClass.lpszClassName = kEntryClass;
  RegisterClassExW(&entryClass);

  // No size, in the middle of the screen: like a window minimised from there.
  const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
  const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
  const std::wstring text = label.toStdWString();
  const HWND entry = CreateWindowExW(0, kEntryClass, text.c_str(),
                                     WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, x, y,
                                     0, 0, nullptr, nullptr, instance, nullptr);
  // The taskbar's size and the small one, each drawn for its size.
  for (const auto& [which, metric] : {std::pair{ICON_BIG, SM_CXICON}, std::pair{ICON_SMALL, SM_CXSMICON}}) {
    const int size = GetSystemMetrics(metric);
    if (HANDLE sized = LoadImageW(instance, L"IDI_ICON1", IMAGE_ICON, size, size, LR_DEFAULTCOLOR))
      SendMessageW(entry, WM_SETICON, which, reinterpret_cast<LPARAM>(sized));
  }
  return entry;
}

// The entry is made when the window is first shown: only then does Qt know
// the show request it opens with, and Qt gives the window no owner until it
// shows it.
void MakeEntryAtShow(QWidget& window) {
  const QString label = window.windowIconText();
  const HWND entry = CreateEntry(label);
  if (!entry) return;
  programWindow = reinterpret_cast<HWND>(window.winId());
  ShowWindow(entry, SW_SHOWNOACTIVATE);

  const bool minimized = window.windowState() & Qt::WindowMinimized;
  // A window owned by another is minimised to the desktop, not the taskbar:
  // the window is shown normally (nothing is painted before its first
  // activation) and the entry is minimised, which hides it until restored.
  if (minimized) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  PostMessageW(entry, kProgramWindowShown, minimized, 0);
}

class FirstShowWatch : public QObject {
 public:
  explicit FirstShowWatch(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show && !event->spontaneous()) {
      window_.removeEventFilter(this);
      MakeEntryAtShow(window_);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void SetTaskbarEntry(QWidget& window) {
  window.setWindowIconText(TaskbarLabel(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
  new FirstShowWatch(window);
}

}  // namespace toolkit
