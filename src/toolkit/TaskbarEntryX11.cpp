// X11: taskbars group and label windows by the class part of WM_CLASS.
#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

#include "TaskbarEntry.h"
#include "X11Connection.h"

void SetTaskbarEntry(QWidget& window) {
  const QString fileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  const QString label = TaskbarLabel(fileName);
  window.setWindowIconText(label);

  xcb_connection_t* connection = X11Connection();
  // Without an X connection the icon text set above is all the window gets.
  if (!connection) return;
  const QByteArray instance = QFileInfo(fileName).completeBaseName().toLocal8Bit();
  // WM_CLASS is two strings, instance and then class, each ended by its own null. A program file
  // "quiz.bin" gives the instance "quiz".
  const QByteArray wmClass = instance + '\0' + label.toLocal8Bit() + '\0';
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(wmClass.size()),
                      wmClass.constData());
  // xcb buffers requests; this sends the change now.
  xcb_flush(connection);
}
