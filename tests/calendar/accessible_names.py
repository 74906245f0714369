"""Reads a running program's windows from the accessibility bus, as a screen reader such as Orca does.

Prints one line per control that takes the focus: window, role and name, in the order of the tree. Fails
when such a control has no name of its own (nothing, only marks such as ":::", or its frame's caption),
when two controls of one role read alike, or when an expected line is missing.
Usage: accessible_names.py PROGRAM WINDOWS EXPECTED_LINE...
"""
import re
import sys
import time

import pyatspi


def find_application(name, windows, seconds=15):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name and application.childCount >= windows:
                return application
        time.sleep(0.2)
    return None


def focusable_controls(node, window, frames):
    """(window, role, name, frame captions around it) of every control that takes the focus."""
    role = node.getRoleName()
    state = node.getState()
    if state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_SHOWING):
        yield window, role, node.name, frames
    if role in ("table", "menu bar"):
        return  # the cells and the menus are not controls of the window's layout
    inner = frames + [node.name] if role == "panel" and node.name else frames
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from focusable_controls(child, window, inner)


def main():
    program, windows, expected = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    application = find_application(program, windows)
    if application is None:
        print(f"{program} with {windows} windows did not show up on the accessibility bus")
        return 1
    problems, heard, lines = [], set(), []
    controls = []
    for i in range(application.childCount):
        window = application.getChildAtIndex(i)
        controls += focusable_controls(window, window.name, [])
    for window, role, name, frames in controls:
        line = f"{window} | {role} | {name}"
        lines.append(line)
        print(line)
        spoken = name.strip()
        if not re.search(r"\w", spoken) or spoken in frames:
            problems.append(f"no name of its own: {line}")
        if (window, role, spoken) in heard:
            problems.append(f"reads like another control: {line}")
        heard.add((window, role, spoken))
    problems += [f"missing: {line}" for line in expected if line not in lines]
    for problem in problems:
        print("FAIL:", problem)
    return 1 if problems or not lines else 0


sys.exit(main())
