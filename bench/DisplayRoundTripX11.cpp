/*
 * Sends a small request and blocks for its reply, which the server gives only after handling the
 * requests before it. Without an xcb connection it returns at once.
 */
#include "bench/DisplayRoundTrip.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

void DisplayRoundTrip() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* connection = x11->connection();
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}
