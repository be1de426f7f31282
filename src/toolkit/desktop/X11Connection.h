#pragma once

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace toolkit {

// The program's connection to the X server, or nullptr on any other platform
// (the offscreen platform answers the X11 interface too, without a server).
inline xcb_connection_t* X11Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

}  // namespace toolkit
