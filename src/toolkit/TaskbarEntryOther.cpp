// Platforms without a class hint: the icon text is all there is to set; the
// entry takes the application's icon from the window.
#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

#include "TaskbarEntry.h"

void SetTaskbarEntry(QWidget& window) {
  window.setWindowIconText(TaskbarLabel(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
}
