#!/usr/bin/python3
# How long the built program takes to answer a screen reader's question about its main window
# (the window's name and state, read over the accessibility bus): prints the milliseconds, or
# fails when the program is not on the bus.
# Usage: reader_answer.py (on the session bus that scripts/with-atspi started)
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_session import application, wait_for  # noqa: E402

app = wait_for(application, "program on the accessibility bus")
start = time.monotonic()
window = app.getChildAtIndex(0)
window.name
window.getState()
print(round((time.monotonic() - start) * 1000))
