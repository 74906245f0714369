#!/usr/bin/python3
"""Checks that a calendar collection holds the occasion list, as another client reads it: python3-caldav
lists the collection, recurring-ical-events expands each event, and the suite's events must be one per
row, each named as the row and next falling on the row's day. Prints what differs and fails.

  read_back.py LIST URL [USER PASSWORD]
"""
import datetime
import sqlite3
import sys

import caldav
import icalendar
import recurring_ical_events

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def main():
    path, url = sys.argv[1], sys.argv[2]
    user, password = (sys.argv[3], sys.argv[4]) if len(sys.argv) > 4 else (None, None)
    db = sqlite3.connect(path)
    want = {f"{name}'s {occasion}": (MONTHS.index(month) + 1, int(day))
            for name, occasion, month, day in db.execute("SELECT Name, Occasion, Month, Day FROM Calender")}
    today = datetime.date.today()
    client = caldav.DAVClient(url, username=user, password=password)
    found = {}
    for item in caldav.Calendar(client=client, url=url).events():
        parsed = icalendar.Calendar.from_ical(item.data)
        event = next(iter(parsed.walk("VEVENT")))
        if not str(event["UID"]).startswith("zuduza-"):
            continue
        summary = str(event["SUMMARY"])
        if summary in found:
            sys.exit(f"{summary!r} twice in {url}")
        first = min(o["DTSTART"].dt for o in recurring_ical_events.of(parsed).between(
            today, today + datetime.timedelta(days=370)))
        found[summary] = (first.month, first.day)
    if found != want:
        sys.exit(f"{url} holds {sorted(found.items())}, the list {sorted(want.items())}")


if __name__ == "__main__":
    main()
