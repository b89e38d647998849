#!/usr/bin/python3
# What a screen reader reads of the built program, read from outside over the accessibility bus
# as one reads it: the names of the main window's, the about box's and the help window's objects,
# the one object that claims the focus at start, after each change of view (full list view
# opened and closed, rolled up and down) and in each window, the name box's label, the menu
# items' keys, the samples' colours after a change, the text changes typing tells of, and the
# answer to a write of a text the name box refuses. Keys and clicks go in through the X server.
# Usage: scripts/with-xvfb --wm openbox scripts/with-atspi accessibility_tree.py PATH_TO_HUEMILL
#        PATH_TO_LAYOUT_NAMES
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import atspi_session  # noqa: E402
from atspi_session import application, check, find, listen, wait_for, walk  # noqa: E402

# The names the program's code gives its windows, controls and menus, which a user never sees:
# every name of the layouts, and the two the Qt binding gives the window's client area and its
# menu bar.
INTERNAL_NAMES = set(subprocess.run([sys.argv[2]], check=True, capture_output=True,
                                    text=True).stdout.split()) | {"Form1Client", "MainMenu1"}


def focused(root):
    return [f"{node.getRoleName()} '{node.name}'" for node in walk(root)
            if node.getState().contains(pyatspi.STATE_FOCUSED)]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)
    time.sleep(0.3)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)
    time.sleep(0.3)


def text_changes(node, action):
    """The changes of node's text a screen reader is told of while action runs."""
    changes = []

    def record(event):
        if event.source == node:
            changes.append((event.type.minor, event.any_data))

    listen("object:text-changed", record, action, 0.5)
    return changes


def click(node):
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                    "click", "1"], check=True)
    time.sleep(0.3)


def window(app, name):
    for index in range(app.childCount):
        frame = app.getChildAtIndex(index)
        if frame is not None and frame.name == name and showing(frame):
            return frame
    return None


def internal_names(root):
    return sorted({node.name for node in walk(root) if node.name in INTERNAL_NAMES})


home = tempfile.TemporaryDirectory()
program = subprocess.Popen([sys.argv[1]], env=dict(os.environ, HOME=home.name))
try:
    app = wait_for(application, "program on the accessibility bus")
    main = wait_for(lambda: window(app, "Huemill - Final Beta"), "main window")
    xid = wait_for(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Huemill - Final Beta$"],
        capture_output=True, text=True).stdout.split() or None, "X window")[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", xid], check=True)
    time.sleep(0.5)

    check("the layouts' names read", True, {"Form1", "Edit1", "AboutBox"} <= INTERNAL_NAMES)
    check("no internal name in the main window", [], internal_names(main))
    check("focused at start", ["push button 'Set The Color'"], focused(main))
    for role, name in [("menu bar", "Main menu"), ("panel", "Color mixer"),
                       ("image", "Background sample"), ("image", "Color to add to the list")]:
        check(f"{role} named", True, find(main, role, name) is not None)
    # The table beyond the window's edge is made when the full list view first shows it.
    check("no table outside the window", None, find(main, "table", "Color list"))

    # Menu items tell their shortcut, or else their access key, as Qt's own menus do.
    for item, binding in [("Load List", "Alt+L"), ("Save List", "Alt+S"), ("Exit", "Ctrl+X"),
                          ("Copy to Clipboard", "Ctrl+C"), ("Enable Lists", "Alt+L")]:
        node = find(main, "menu item", item)
        check(f"key of {item}", binding, node.queryAction().getKeyBinding(0))

    # The red field, typed into: each sample of the active target reads the new colour.
    keys("Tab", "ctrl+a")
    type_text("200")
    check("background sample", "#C8FFFF", find(main, "image", "Background sample").description)
    # After one pass of the refresh the swatch shows the colour before the last change: the
    # text was "20" then.
    check("swatch", "#14FFFF", find(main, "image", "Color to add to the list").description)
    # Text Sample 1 becomes the target; its colour is then set through the green field.
    click(find(main, "radio button", "Text Sample 1"))
    sample1 = wait_for(lambda: next((node for node in walk(main) if node.getRoleName() == "label"
                                     and node.name.startswith("Sample 1:")), None), "sample 1")
    keys("Tab", "Tab", "Tab", "ctrl+a")
    type_text("128")
    check("text sample 1", "#008000", sample1.description)
    check("background sample keeps its colour", "#C8FFFF",
          find(main, "image", "Background sample").description)

    # The lists on: the name box, labelled by its caption whatever name it holds.
    keys("alt+o", "l")
    box = wait_for(lambda: find(main, "combo box", "Custom Color Name:"), "name box")
    check("name box shown", True, box is not None and showing(box))
    labels = [relation.getTarget(0).name for relation in box.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    check("name box labelled by", ["Custom Color Name:"], labels)
    field = box.getChildAtIndex(1)
    click(field)
    # Each typed character once, and not the whole text again after each.
    check("typing tells of each character", [("insert", "S"), ("insert", "k"), ("insert", "y")],
          text_changes(field, lambda: type_text("Sky")))
    check("name box keeps its name", "Custom Color Name:", box.name)
    check("name box holds the typed name", "Sky", field.queryText().getText(0, -1))
    # A write the code page cannot hold is answered false and tells of no change; one it holds
    # is taken and answered true.
    editable = field.queryEditableText()
    answers = []
    check("a refused write tells of no change", [], text_changes(field, lambda: answers.extend(
        [editable.setTextContents("Kırmızı"), editable.insertText(1, "ı", 1)])))
    check("a refused write is answered false", [False, False], answers)
    check("a refused write leaves the text", "Sky", field.queryText().getText(0, -1))
    check("a write taken is answered true", True, editable.insertText(3, "e", 1))
    check("a write taken changes the text", "Skye", field.queryText().getText(0, -1))
    check("a deletion is answered true", True, editable.deleteText(3, 4))
    check("a deletion changes the text", "Sky", field.queryText().getText(0, -1))
    check("focused in the name box", ["text 'Custom Color Name:'"], focused(main))

    # Each change of view leaves one object with the focus.
    click(find(main, "push button", "Add To List"))
    view = find(main, "push button", "View Full List")
    click(view)
    table = wait_for(lambda: find(main, "table", "Color list"), "table")
    check("the table shows in the full list view", True, showing(table))
    check("focused with the full list view open", ["push button 'Close Full List'"],
          focused(main))
    click(find(main, "push button", "Close Full List"))
    check("the table is hidden again", False, showing(table))
    check("focused with the full list view closed", ["push button 'View Full List'"],
          focused(main))
    keys("alt+o", "r")
    check("focused when rolled up", ["push button 'View Full List'"], focused(main))
    keys("alt+o", "r")
    check("focused when rolled down", ["push button 'View Full List'"], focused(main))

    # The about box: its own name, no internal one inside, the focus on its button.
    keys("alt+h", "a")
    about = wait_for(lambda: window(app, "About"), "about box")
    check("no internal name in the about box", [], internal_names(about))
    check("picture named", True, find(about, "image", "Huemill icon") is not None)
    check("focused in the about box", ["push button 'OK'"], focused(about))
    keys("Return")

    # The help window: a window of its own, its text the one object with the focus.
    keys("F1")
    viewer = wait_for(lambda: window(app, "Huemill Help"), "help window")
    check("help window read as a window", "frame", viewer.getRoleName())
    check("no internal name in the help window", [], internal_names(viewer))
    check("focused in the help window", ["label 'Help text'"], focused(viewer))
finally:
    program.terminate()
    program.wait()

if atspi_session.failures:
    sys.exit(f"accessibility_tree: {atspi_session.failures} checks failed")
