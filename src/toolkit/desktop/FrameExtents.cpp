/*
 * Reckons a window's frame from the two rectangles Qt keeps for it.
 */
#include "toolkit/desktop/FrameExtents.h"

#include <QWidget>

namespace toolkit {

QMargins QtFrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  // QRect's right() and bottom() fall one short of the true edge in both rectangles, so the
  // differences are exact.
  return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                  frame.right() - client.right(), frame.bottom() - client.bottom());
}

}  // namespace toolkit
