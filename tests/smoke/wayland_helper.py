#!/usr/bin/python3
"""What a participant on a GNOME desktop sees and does, for wayland_test.sh.

usage: wayland_helper.py screen APPLICATION WINDOW_TITLE TIMEOUT_SECONDS
       wayland_helper.py keyboard

screen: reads the window of that title of that application (not the frame
the compositor puts round it, which may carry the same title) through AT-SPI,
as a screen reader does, and prints

    window=<name>
    window state=active|inactive          (the desktop gave it the input focus or not)
    focus=<kind>: <name or text>          every control with the focus
    shown=<kind>: <name or text>          every control shown, in the order of the tree

where kind is push button, label, radio button, check box, text area (more
than one line) or text field. A text's line breaks are written as \\n, a
backslash as \\\\. Exit status 1 when no such window shows within the time.

keyboard: a keyboard for the compositor, through its remote-desktop interface
on the session bus, as a remote desktop client makes one (a headless
compositor has none of its own). Prints "ready" once the keyboard is there,
then for every line read, an X keysym (0xff0d is Enter), presses and releases
that key, which goes to whichever window the compositor has given the
keyboard, and prints "pressed KEYSYM". Ends at the end of its input.
"""
import sys

from gi.repository import Gio, GLib

def kind(accessible):
    import pyatspi

    role = accessible.getRole()
    if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
        return "text area" if accessible.getState().contains(pyatspi.STATE_MULTI_LINE) else "text field"
    return {pyatspi.ROLE_PUSH_BUTTON: "push button", pyatspi.ROLE_LABEL: "label",
            pyatspi.ROLE_RADIO_BUTTON: "radio button", pyatspi.ROLE_CHECK_BOX: "check box"}.get(role)


def describe(accessible, what):
    name = accessible.name
    if what.startswith("text"):
        text = accessible.queryText()
        name = text.getText(0, text.characterCount)
    return f"{what}: " + name.replace("\\", "\\\\").replace("\n", "\\n")


def controls(accessible):
    for child in accessible:
        if child is None:
            continue
        what = kind(child)
        if what is not None:
            yield child, what
        yield from controls(child)


def screen(application, title, timeout):
    import pyatspi

    from read_accessible import wait_for_window

    window = wait_for_window(title, timeout, application)
    if window is None:
        return 1
    lines = [f"window={window.name}",
             "window state=" + ("active" if window.getState().contains(pyatspi.STATE_ACTIVE) else "inactive")]
    focused, shown = [], []
    for control, what in controls(window):
        state = control.getState()
        if state.contains(pyatspi.STATE_FOCUSED):
            focused.append("focus=" + describe(control, what))
        if state.contains(pyatspi.STATE_SHOWING):
            shown.append("shown=" + describe(control, what))
    print("\n".join(lines + focused + shown))
    return 0


def keyboard():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    service = "org.gnome.Mutter.RemoteDesktop"

    def call(path, interface, method, arguments=None, reply=None):
        return bus.call_sync(service, path, interface, method, arguments,
                             GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, 5000, None)

    # The session, and with it the keyboard, lives as long as this connection
    # to the bus.
    session = call("/org/gnome/Mutter/RemoteDesktop", service, "CreateSession", reply="(o)").unpack()[0]
    interface = service + ".Session"
    call(session, interface, "Start")
    print("ready", flush=True)
    try:
        for line in sys.stdin:
            keysym = int(line, 0)
            for pressed in (True, False):
                call(session, interface, "NotifyKeyboardKeysym", GLib.Variant("(ub)", (keysym, pressed)))
            print(f"pressed {keysym:#x}", flush=True)
    finally:
        try:
            call(session, interface, "Stop")
        except GLib.Error:
            pass  # the compositor has ended, and the session with it
    return 0


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "screen":
        return screen(sys.argv[2], sys.argv[3], float(sys.argv[4]))
    if len(sys.argv) == 2 and sys.argv[1] == "keyboard":
        return keyboard()
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
