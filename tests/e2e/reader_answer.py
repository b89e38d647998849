#!/usr/bin/python3
# How long the built program takes to answer a screen reader's questions about its main window
# (found among the bus's applications, then its name, state and place on the screen): prints the
# milliseconds, or fails when the program is not on the bus.
# Usage: reader_answer.py (on the session bus that scripts/with-atspi started)
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_session import application, wait_for  # noqa: E402

start = time.monotonic()
app = wait_for(application, "program on the accessibility bus")
window = app.getChildAtIndex(0)
window.name
window.getState()
# Where the window is: asked of the program itself each time, never kept by the bus.
window.queryComponent().getExtents(0)
print(round((time.monotonic() - start) * 1000))
