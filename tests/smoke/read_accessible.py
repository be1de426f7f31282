#!/usr/bin/python3
"""Reads a program's window through AT-SPI, as a screen reader does.

usage: read_accessible.py WINDOW_TITLE TIMEOUT_SECONDS
       read_accessible.py [--durations-as-shown] --screens WINDOW_TITLE TIMEOUT_SECONDS STEP...

Prints "window=<name>" for the frame of that name, then "push button=<name>"
for every push button in it, in the order the tree holds them. Exit status 1
when no such window shows within the time.

--screens: a screen reader's view of every screen the steps lead to. Each
STEP is xdotool commands separated by ";" ("key shift+Tab;key Return"), typed
to lead from one screen to the next. For the first screen and after each step,
once the window has settled, prints

    screen <n>
    event <what> <role> "<name>"[: "<text>"]   what the screen reader was told on the way
    <depth> <role> "<name>"[ — "<description>"][ labelled by <role> "<name>"][ label for ...]
                                               every control shown, in the tree's order

The events are those that tell a screen reader a screen is there: focused
(the control or window that took the focus), showing (a screen shown on the
window), description (told anew, with the text it reads now) and name (of a
control shown). Line breaks are written as \\n. A duration "H uur  M min
S sec" reads with its numbers as H, M and S, since the time a run takes varies;
with --durations-as-shown first, it reads as the window shows it.
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib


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


MASKED_DURATIONS = True


def quoted(text):
    text = text or ""
    if MASKED_DURATIONS:
        text = re.sub(r"\b\d+ uur  \d+ min  \d+ sec\b", "H uur  M min  S sec", text)
    return '"' + text.replace("\\", "\\\\").replace("\n", "\\n") + '"'


def described(accessible):
    """Its role (AT-SPI's own name for it, whatever the program calls it) and name.
    Newer AT-SPI renamed the push button "button", in its names and nicks
    alike: one name for both."""
    role = accessible.getRole().value_nick.replace("-", " ")
    return f"{'push button' if role == 'button' else role} {quoted(accessible.name)}"


RELATIONS = ((pyatspi.RELATION_LABELLED_BY, "labelled by"), (pyatspi.RELATION_LABEL_FOR, "label for"))


def control_line(accessible, depth):
    line = f"{depth} {described(accessible)}"
    if accessible.description:
        line += f" — {quoted(accessible.description)}"
    for relation in accessible.getRelationSet():
        for kind, words in RELATIONS:
            if relation.getRelationType() == kind:
                for index in range(relation.getNTargets()):
                    line += f" {words} {described(relation.getTarget(index))}"
    return line


def shown_controls(accessible, depth=0):
    """The window and every control shown in it, in the order of the tree."""
    if accessible is None or not accessible.getState().contains(pyatspi.STATE_SHOWING):
        return []
    lines = [control_line(accessible, depth)]
    for child in accessible:
        lines += shown_controls(child, depth + 1)
    return lines


class Told:
    """What a screen reader is told, in the order it is told."""

    def __init__(self, window):
        self.window = window
        self.lines = []
        self.last = time.monotonic()
        pyatspi.Registry.registerEventListener(
            self.heard, "object:state-changed:focused", "object:state-changed:showing",
            "object:property-change:accessible-description", "object:property-change:accessible-name")

    def heard(self, event):
        source = event.source
        if source is None or source.getApplication() != self.window.getApplication():
            return
        kind = event.type
        if kind.endswith("focused") and event.detail1:
            line = f"event focused {described(source)}"
        elif kind.endswith("showing") and event.detail1 and source.parent == self.window:
            line = f"event showing {described(source)}"
        elif kind.endswith("description"):
            line = f"event description {described(source)}: {quoted(source.description)}"
        elif kind.endswith("name") and source.getState().contains(pyatspi.STATE_SHOWING):
            line = f"event name {described(source)}"
        else:
            return
        self.lines.append(line)
        self.last = time.monotonic()

    def pump(self, seconds):
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)

    def taken(self):
        lines, self.lines = self.lines, []
        return lines


def settled_screen(told, before, timeout):
    """The shown controls once they differ from BEFORE and nothing more is told."""
    deadline = time.monotonic() + timeout
    while True:
        told.pump(0.3)
        now = shown_controls(told.window)
        if (now != before and time.monotonic() - told.last > 0.5 and now == shown_controls(told.window)) \
                or time.monotonic() > deadline:
            return now


def read_screens(title, timeout, steps):
    window = wait_for_window(title, timeout)
    if window is None:
        return 1
    told = Told(window)
    shown = settled_screen(told, None, timeout)
    for number in range(len(steps) + 1):
        if number > 0:
            for action in steps[number - 1].split(";"):
                subprocess.run(["xdotool", *action.split()], check=True)
            shown = settled_screen(told, shown, timeout)
        print(f"screen {number}")
        for line in told.taken():
            print(line)
        for line in shown:
            print(line)
        sys.stdout.flush()
    return 0


def main():
    global MASKED_DURATIONS
    if sys.argv[1] == "--durations-as-shown":
        MASKED_DURATIONS = False
        del sys.argv[1]
    if sys.argv[1] == "--screens":
        return read_screens(sys.argv[2], float(sys.argv[3]), sys.argv[4:])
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
