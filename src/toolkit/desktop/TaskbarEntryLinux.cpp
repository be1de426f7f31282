// X11: taskbars group and label windows by the class part of WM_CLASS, which
// Qt takes from the application's name when it makes the program's first
// window.
#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

#include "toolkit/desktop/TaskbarEntry.h"

namespace toolkit {

void SetTaskbarEntry(QWidget& window) {
  const QString label = TaskbarLabel(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  QCoreApplication::setApplicationName(label);
  window.setWindowIconText(label);
}

}  // namespace toolkit
