// X11: taskbars group and label windows by the class part of WM_CLASS.
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include "TaskbarEntry.h"

void SetTaskbarEntry(QWidget& window) {
  const QString fileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  const QString label = TaskbarLabel(fileName);
  window.setWindowIconText(label);

  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  const QByteArray instance = QFileInfo(fileName).completeBaseName().toLocal8Bit();
  const QByteArray wmClass = instance + '\0' + label.toLocal8Bit() + '\0';
  xcb_connection_t* connection = x11->connection();
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(wmClass.size()),
                      wmClass.constData());
  xcb_flush(connection);
}
