# SPDX-License-Identifier: MIT
# What a screen reader hears of the program, as one listens: through AT-SPI on the session
# bus. Types the bet 1 to 6 into the memo and presses "Tirage" through the accessible
# interfaces, with the focus left where it is, and waits for the notification that the draw
# announces. Run inside a D-Bus session, on an X display.
# Usage: python3 screen-reader.py <program>
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

program = sys.argv[1]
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


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
child = subprocess.Popen([program], env=env)
GLib.timeout_add(200, drive)


def too_late():
    names = [a.name for a in pyatspi.Registry.getDesktop(0) if a is not None]
    fail("no notification within 30 s; applications on the bus: %s" % names)
    return False


GLib.timeout_add_seconds(30, too_late)
try:
    pyatspi.Registry.start()
finally:
    child.terminate()
    child.wait()

if failures:
    print("\n".join(failures), file=sys.stderr)
    sys.exit(1)
print("heard: %s" % heard[0])
if heard[0] != expected:
    print("expected: %s" % expected, file=sys.stderr)
    sys.exit(1)
