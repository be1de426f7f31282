#!/usr/bin/python3
"""Reads a program's window through AT-SPI, as a screen reader does.

usage: read_accessible.py WINDOW_TITLE TIMEOUT_SECONDS

Prints "window=<name>" for the frame of that name, then "push button=<name>"
for every push button in it, in the order the tree holds them. Exit status 1
when no such window shows within the time.
"""
import sys
import time

import pyatspi


def find_window(title, application_name=None):
    """The window of that name; of the application of that name, where one is
    given (a compositor's frame around the window may carry the same title)."""
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is None or (application_name is not None and application.name != application_name):
            continue
        for window in application:
            if window is not None and window.name == title:
                return window
    return None


def wait_for_window(title, timeout, application_name=None):
    """The window of that name, once AT-SPI reaches it within TIMEOUT seconds."""
    deadline = time.monotonic() + timeout
    window = find_window(title, application_name)
    while window is None and time.monotonic() < deadline:
        time.sleep(0.2)
        window = find_window(title, application_name)
    if window is None:
        print(f"no window titled {title!r} reachable through AT-SPI", file=sys.stderr)
    return window


def push_buttons(accessible):
    for child in accessible:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            yield child
        yield from push_buttons(child)


def main():
    window = wait_for_window(sys.argv[1], float(sys.argv[2]))
    if window is None:
        return 1
    print(f"window={window.name}")
    for button in push_buttons(window):
        if button.getState().contains(pyatspi.STATE_SHOWING):
            print(f"push button={button.name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
