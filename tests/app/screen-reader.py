# SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
# SPDX-License-Identifier: MIT
# What a screen reader hears of the program, as one listens: through AT-SPI on the session
# bus. Types the bet 1 to 6 into the memo and presses "Tirage" through the accessible
# interfaces, with the focus left where it is, and waits for the notification that the draw
# announces. Given the debug log of a running Orca, also waits for Orca to speak it. Run
# inside a D-Bus session, on an X display.
# Usage: python3 screen-reader.py <program> [<Orca's debug log>]
import os
import subprocess
import sys
import time

import dbus
import pyatspi
from gi.repository import GLib

program = sys.argv[1]
orca_log = sys.argv[2] if len(sys.argv) > 2 else None
expected = "Tirage : 1, 10, 14, 2, 33, 43. 2 bon(s) numéro(s)."
heard = []
failures = []
state = {"step": 0, "app": None}


def fail(message):
    failures.append(message)
    pyatspi.Registry.stop()


def on_showing(event):
    if not event.detail1:
        return
    source = event.source
    try:
        if source.getRoleName() != "notification":
            return
        heard.append(source.name)
    except Exception:  # an object gone meanwhile
        return
    pyatspi.Registry.stop()


def find(root, role, name=None):
    for child in root:
        if child is None:
            continue
        if child.getRoleName() == role and (name is None or child.name == name):
            return child
        found = find(child, role, name)
        if found:
            return found
    return None


def drive():
    desktop = pyatspi.Registry.getDesktop(0)
    app = next((a for a in desktop if a is not None and a.name == "Loto"), None)
    if app is None:
        return True  # not yet on the bus: try again
    window = next((w for w in app if w is not None), None)
    if window is None or window.getRoleName() != "frame":
        fail("the main window's role is %s" % (window.getRoleName() if window else "missing"))
        return False
    if window.name != "Simulation de tirages du Loto":
        fail("the window is named %r" % window.name)
        return False
    memo = find(window, "text", "Votre pari")
    button = find(window, "push button", "Tirage")
    if memo is None or button is None:
        fail("no memo or no button in the window")
        return False
    memo.queryEditableText().setTextContents("1\n2\n3\n4\n5\n6")
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))
    return False


def listeners_of_showing():
    # The registry knows who listens to which events; Qt asks it before it sends any.
    session = dbus.SessionBus()
    address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(
        dbus_interface="org.a11y.Bus")
    bus = dbus.bus.BusConnection(address)
    registry = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/registry")
    events = registry.GetRegisteredEvents(dbus_interface="org.a11y.atspi.Registry")
    # Named as on the bus: "Object:StateChanged:" stands for every state, "...:showing".
    return {str(name) for name, event in events if str(event).startswith("Object:StateChanged:")}


if orca_log:
    # Orca is ready once it listens for notifications that show.
    deadline = time.monotonic() + 30
    while not listeners_of_showing() and time.monotonic() < deadline:
        time.sleep(0.1)
pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
child = subprocess.Popen([program], env=env)
GLib.timeout_add(200, drive)


def too_late():
    names = [a.name for a in pyatspi.Registry.getDesktop(0) if a is not None]
    fail("no notification within 30 s; applications on the bus: %s" % names)
    return False


GLib.timeout_add_seconds(30, too_late)


def spoken():
    with open(orca_log, encoding="utf-8", errors="replace") as log:
        return [line.split("SPEECH OUTPUT: ", 1)[1].strip() for line in log
                if "SPEECH OUTPUT: " in line and expected in line]


try:
    pyatspi.Registry.start()
    # The program lives on while the reader asks it about the notification.
    if orca_log and not failures:
        deadline = time.monotonic() + 20
        while not spoken() and time.monotonic() < deadline:
            time.sleep(0.2)
        if not spoken():
            failures.append("Orca did not speak the draw within 20 s")
finally:
    child.terminate()
    child.wait()

if failures:
    print("\n".join(failures), file=sys.stderr)
    sys.exit(1)
print("heard: %s" % heard[0])
if orca_log:
    print("Orca spoke: %s" % spoken()[0])
if heard[0] != expected:
    print("expected: %s" % expected, file=sys.stderr)
    sys.exit(1)
