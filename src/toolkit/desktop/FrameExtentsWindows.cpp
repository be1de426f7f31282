// Windows: the frame as Windows has put it round the window, once the window
// exists. The margins Qt reckons from the window's style can differ from the
// theme's by a pixel or two, and the whole window is what is centred.
#include <QWidget>

#include <windows.h>

#include <cmath>

#include "toolkit/desktop/FrameExtents.h"

namespace toolkit {

QMargins FrameExtents(const QWidget& window) {
  const QWidget* native = window.window();
  if (!native->testAttribute(Qt::WA_WState_Created)) return QtFrameMargins(window);
  const HWND handle = reinterpret_cast<HWND>(native->winId());
  RECT outer{}, client{};
  if (!GetWindowRect(handle, &outer) || !GetClientRect(handle, &client)) return QtFrameMargins(window);
  POINT corner{0, 0};
  ClientToScreen(handle, &corner);
  const qreal ratio = native->devicePixelRatioF();
  const auto logical = [ratio](LONG pixels) { return static_cast<int>(std::lround(pixels / ratio)); };
  return QMargins(logical(corner.x - outer.left), logical(corner.y - outer.top),
                  logical(outer.right - (corner.x + client.right)),
                  logical(outer.bottom - (corner.y + client.bottom)));
}

}  // namespace toolkit
