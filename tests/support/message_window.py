#!/usr/bin/python3
"""Reads a message window of a running program through the accessibility bus, as a screen reader would.

Usage: message_window.py PROGRAM TITLE [SECONDS]
Waits for a window titled TITLE of the program, prints its text, presses its OK button and waits until it
has gone. Exits 1 when no such window shows within SECONDS (default 15).
"""
import sys
import time

import pyatspi


def showing(accessible):
    try:
        return accessible.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:  # gone meanwhile
        return False


def descendants(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def find_window(program, title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != program:
            continue
        for window in app:
            if window is not None and window.name == title and showing(window):
                return window
    return None


def main():
    program, title = sys.argv[1], sys.argv[2]
    deadline = time.monotonic() + (float(sys.argv[3]) if len(sys.argv) > 3 else 15)
    window = None
    while window is None:
        if time.monotonic() > deadline:
            sys.exit(f"no window titled {title!r} in {program}")
        time.sleep(0.1)
        window = find_window(program, title)
    parts = [a.name for a in descendants(window) if a.getRoleName() == "label" and a.name]
    print("\n".join(parts))
    sys.stdout.flush()
    ok = next(a for a in descendants(window) if a.getRoleName() == "push button" and a.name == "OK")
    ok.queryAction().doAction(0)
    while showing(window):
        if time.monotonic() > deadline:
            sys.exit(f"the window titled {title!r} stayed up")
        time.sleep(0.1)


main()
