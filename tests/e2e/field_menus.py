#!/usr/bin/python3
# The right-click menus of the R, G and B fields and of the name box, read from outside over the
# accessibility bus as a screen reader is told of them: Qt lists no pop-up among the program's
# objects, so the menu is found as a screen reader finds it, by the item that takes the focus
# when the menu opens under the keys. Each menu bears its field's name, offers Cut and Copy,
# and no item's name or key binding shows Ctrl+X or Ctrl+C (Exit and Copy in this window).
# Clicks and keys go in through the X server.
# Usage: scripts/with-xvfb --wm openbox scripts/with-atspi field_menus.py PATH_TO_HUEMILL
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import atspi_session  # noqa: E402
from atspi_session import application, check, find, listen, wait_for  # noqa: E402

def field(app, name):
    return find(app, "text", name)


def focused_menu_item(action):
    """The menu item a screen reader is told takes the focus while action runs."""
    items = []

    def record(event):
        if event.detail1 == 1 and event.source.getRoleName() == "menu item":
            items.append(event.source)

    listen("object:state-changed:focused", record, action, 1.0, lambda: bool(items))
    return items[-1] if items else None


def right_click_and_arrow(node):
    def action():
        x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2),
                        str(y + height // 2), "click", "3"], check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "Down"], check=True)
    return action


home = tempfile.TemporaryDirectory()
program = subprocess.Popen([sys.argv[1]], env=dict(os.environ, HOME=home.name))
try:
    app = wait_for(application, "program on the accessibility bus")
    xid = wait_for(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Huemill - Final Beta$"],
        capture_output=True, text=True).stdout.split() or None, "X window")[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", xid], check=True)
    time.sleep(0.5)
    # Options > Enable Lists shows the name box; a name in it gives its menu items to choose.
    subprocess.run(["xdotool", "key", "--delay", "40", "alt+o", "l"], check=True)
    time.sleep(0.5)
    name_box = wait_for(lambda: field(app, "Custom Color Name:"), "name box")
    x, y, width, height = name_box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                    "click", "1", "type", "--delay", "30", "Sky"], check=True)
    time.sleep(0.3)
    for name in ["R:", "G:", "B:", "Custom Color Name:"]:
        node = wait_for(lambda: field(app, name), f"field {name}")
        item = focused_menu_item(right_click_and_arrow(node))
        if item is None:
            check(f"a menu item of {name}'s menu takes the focus", True, False)
            continue
        menu = item.parent
        check(f"{name}'s menu is named for it", ("popup menu", name), (menu.getRoleName(), menu.name))
        names = [menu.getChildAtIndex(i).name for i in range(menu.childCount)
                 if menu.getChildAtIndex(i).getRoleName() == "menu item"]
        check(f"{name}'s menu offers Cut and Copy", True, "Cut" in names and "Copy" in names)
        shown = []
        for index in range(menu.childCount):
            child = menu.getChildAtIndex(index)
            shown.append(child.name)
            try:
                action = child.queryAction()
                shown += [action.getKeyBinding(i) for i in range(action.nActions)]
            except NotImplementedError:
                pass
        check(f"no item of {name}'s menu shows Ctrl+X or Ctrl+C", [],
              [text for text in shown if "Ctrl+X" in text or "Ctrl+C" in text])
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        time.sleep(0.3)
    check("the program still runs", None, program.poll())
finally:
    program.terminate()
    program.wait()
if atspi_session.failures:
    sys.exit(1)
print("PASS")
