#pragma once

#include <QKeyEvent>

namespace toolkit {

// Arrow keys move the focus only among the radio buttons of one group;
// other controls leave them alone.
inline bool IsArrowKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

}  // namespace toolkit
