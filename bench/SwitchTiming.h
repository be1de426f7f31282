#pragma once

#include <functional>

class PaintWatch;
class QWidget;

// The time one input takes to show on screen, in microseconds: in all, and
// split into the input until the next screen is shown, from there until the
// sync that painted it has flushed, and the display server's part.
struct SwitchTime {
  double total, toSwitch, painting, server;
};

// Hands the input to Qt and processes events until `next` is painted and
// flushed, then waits for the display server to handle the flush (one round
// trip on xcb; nothing on offscreen). False if `next` was not painted within
// 5 s.
bool TimeSwitch(PaintWatch& watch, QWidget* next, const std::function<void()>& input, SwitchTime& time);
