# Shared by the scripts that read the built program over the accessibility bus as a screen reader
# does: checks that count their failures, waiting for an object to appear, walking the tree,
# finding the program among the bus's applications, and listening to the events an action sends.
import os
import sys
import time

import pyatspi
from gi.repository import GLib

failures = 0


def check(description, expected, actual):
    global failures
    if expected == actual:
        print(f"ok: {description} ({actual!r})")
    else:
        print(f"FAILED: {description}: expected {expected!r}, saw {actual!r}")
        failures += 1


def wait_for(find_it, what):
    for _ in range(100):
        found = find_it()
        if found is not None:
            return found
        time.sleep(0.05)
    sys.exit(f"{os.path.basename(sys.argv[0])}: no {what}")


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def find(root, role, name):
    for node in walk(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "huemill":
            return app
    return None


def listen(event_type, record, action, seconds, heard=lambda: False):
    """Runs action and hands record each event of event_type for the seconds given, or until
    heard() says enough has come."""
    pyatspi.Registry.registerEventListener(record, event_type)
    action()
    context = GLib.MainContext.default()
    deadline = time.time() + seconds
    while time.time() < deadline and not heard():
        while context.iteration(False):
            pass
        time.sleep(0.02)
    pyatspi.Registry.deregisterEventListener(record, event_type)
