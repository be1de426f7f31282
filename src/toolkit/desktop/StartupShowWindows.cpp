// Windows passes the show command the program was started with (a shortcut set
// to "maximised", say) in its start-up information. No Qt here on purpose.
#include "toolkit/desktop/StartupShow.h"

#include <windows.h>

namespace toolkit {

StartupShow ReadStartupShowRequest() {
  STARTUPINFOW info{};
  info.cb = sizeof(info);
  GetStartupInfoW(&info);
  if (!(info.dwFlags & STARTF_USESHOWWINDOW)) return StartupShow::Normal;
  switch (info.wShowWindow) {
    case SW_SHOWMAXIMIZED:
      return StartupShow::Maximized;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      return StartupShow::MinimizedWithoutActivation;
    default:
      return StartupShow::Normal;
  }
}

}  // namespace toolkit
