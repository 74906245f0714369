#!/usr/bin/python3
"""Prints the text of every message window the named program shows, as a screen reader reads it.

Usage: message_texts.py PROGRAM. Each message's title and text follow one another, and a line "--"
ends each message. Needs the accessibility bus of the session (at-spi) and a Qt program started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
"""
import sys

import pyatspi


def messages(node):
    try:
        role = node.getRole()
    except Exception:  # a window that went away while it was read
        return
    if role == pyatspi.ROLE_ALERT:
        # The icon is a label too, one without a name.
        labels = [child.name for child in node if child is not None and child.getRole() == pyatspi.ROLE_LABEL]
        labels = [label for label in labels if label]
        yield node.name, "\n".join(labels)
        return
    for child in node:
        if child is not None:
            yield from messages(child)


def main():
    program = sys.argv[1]
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is None or application.name != program:
            continue
        for title, text in messages(application):
            print(title)
            print(text)
            print("--")


if __name__ == "__main__":
    main()
