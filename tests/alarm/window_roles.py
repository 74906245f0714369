"""Reads the windows of a running program from the accessibility bus, as a screen reader such as Orca does.

Prints one line per window, its title and role, and fails when an expected line is missing: a window read
as a "filler" rather than a "frame" or "window" may not be announced as a window at all.
Usage: window_roles.py PROGRAM EXPECTED_LINE...
"""
import sys
import time

import pyatspi


def window_lines(name):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == name:
            return [f"{window.name} | {window.getRoleName()}" for window in application if window is not None]
    return []


def main():
    program, expected = sys.argv[1], sys.argv[2:]
    deadline = time.time() + 15
    lines = window_lines(program)
    while any(line not in lines for line in expected) and time.time() < deadline:
        time.sleep(0.2)
        lines = window_lines(program)
    print("\n".join(lines) if lines else f"{program} has no window on the accessibility bus")
    missing = [line for line in expected if line not in lines]
    for line in missing:
        print("FAIL: missing:", line)
    return 1 if missing else 0


sys.exit(main())
