#!/usr/bin/python3
"""Reads what a running program shows through the accessibility bus, as a screen reader would.

Usage:
  accessible_state.py PROGRAM focus                 the window, role and name of the control with the focus
  accessible_state.py PROGRAM text NAME             the text of the text field named NAME
  accessible_state.py PROGRAM rows NAME             the cells of the table named NAME, a row a line
  accessible_state.py PROGRAM window TITLE          exits 0 once a window titled TITLE shows
  accessible_state.py PROGRAM gone TITLE            exits 0 once no window titled TITLE shows
The last two wait up to 15 s and exit 1 if it does not happen; the first three print nothing when there is
no such control. Needs the accessibility bus of the session and a Qt program started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
"""
import sys
import time

import pyatspi


def has_state(accessible, state):
    try:
        return accessible.getState().contains(state)
    except Exception:  # gone meanwhile
        return False


def windows(program):
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or application.name != program:
            continue
        for window in application:
            if window is not None and has_state(window, pyatspi.STATE_SHOWING):
                yield window


def controls(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        if child.getRoleName() not in ("table", "menu bar"):  # cells and menus are not controls
            yield from controls(child)


def window_shows(program, title):
    return any(window.name == title for window in windows(program))


def wait_for(condition):
    deadline = time.monotonic() + 15
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.1)
    return True


def main():
    program, what = sys.argv[1], sys.argv[2]
    if what == "focus":
        for window in windows(program):
            for control in controls(window):
                if has_state(control, pyatspi.STATE_FOCUSED):
                    print(f"{window.name} | {control.getRoleName()} | {control.name}")
                    return 0
        return 0
    if what == "text":
        for window in windows(program):
            for control in controls(window):
                if control.getRoleName() == "text" and control.name == sys.argv[3]:
                    print(control.queryText().getText(0, -1))
                    return 0
        return 0
    if what == "rows":
        for window in windows(program):
            for control in controls(window):
                if control.getRoleName() == "table" and control.name == sys.argv[3]:
                    table = control.queryTable()
                    for row in range(table.nRows):
                        cells = (table.getAccessibleAt(row, column) for column in range(table.nColumns))
                        print(" | ".join(cell.name if cell is not None else "" for cell in cells))
                    return 0
        return 0
    if what == "window":
        return 0 if wait_for(lambda: window_shows(program, sys.argv[3])) else 1
    if what == "gone":
        return 0 if wait_for(lambda: not window_shows(program, sys.argv[3])) else 1
    sys.exit(f"unknown question {what!r}")


sys.exit(main())
