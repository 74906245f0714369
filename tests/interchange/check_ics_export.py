#!/usr/bin/python3
"""Reads the calendar export with icalendar and recurring-ical-events, independently of libical, and
checks it against the day count: for every occasion and every "today" in the table, the first
occurrence on or after today must lie as many days ahead as the day count says. Every file must also
be read without a complaint by icalendar and by vobject, as calendar programs read it.

  check_ics_export.py ICS_EXPORT_CASE
"""
import datetime
import json
import subprocess
import sys
import tempfile

import icalendar
import recurring_ical_events
import vobject


def read(path):
    with open(path, "rb") as f:
        text = f.read()
    calendar = icalendar.Calendar.from_ical(text)
    for component in calendar.walk():
        assert not component.errors, (path, component.name, component.errors)
    # vobject reads the values too (dates, triggers, rules), and refuses the whole file over one bad one.
    events = 0
    for read_calendar in vobject.readComponents(text.decode("utf-8")):
        for event in read_calendar.vevent_list:
            event.dtstart.value, event.dtend.value, event.rrule.value
            for alarm in event.contents.get("valarm", []):
                alarm.trigger.value
            events += 1
    assert events == len(calendar.walk("VEVENT")), (path, events)
    return calendar


def events_by_summary(calendar):
    events = {}
    for event in calendar.walk("VEVENT"):
        summary = str(event["SUMMARY"])
        assert summary not in events, f"two events {summary!r}"
        events[summary] = event
    return events


def check_rule(name, case):
    failures = []
    first = read(case["first"])
    second = read(case["second"])
    events = events_by_summary(first)
    assert len(events) == case["events"], (name, len(events), case["events"])
    assert case["beyondRange"] == case["beyond"], (name, case["beyondRange"], case["beyond"])
    assert set(events) == set(case["alarms"]), (name, sorted(events), sorted(case["alarms"]))

    for summary, event in events.items():
        start = event["DTSTART"].dt
        assert type(start) is datetime.date, (summary, start)
        assert event["DTEND"].dt - start == datetime.timedelta(days=1), summary
        assert event["RRULE"]["FREQ"] == ["YEARLY"], summary
        alarms = [a for a in event.walk("VALARM")]
        days = case["alarms"][summary]
        if days > 0:
            assert len(alarms) == 1, (summary, alarms)
            assert alarms[0]["TRIGGER"].dt == -datetime.timedelta(days=days), (summary, alarms[0]["TRIGGER"].dt)
        else:
            assert not alarms, summary

    # A second export, later and in another order, keeps every UID; no two events share one.
    uids = {summary: str(event["UID"]) for summary, event in events.items()}
    assert len(set(uids.values())) == len(uids), uids
    assert uids == {summary: str(event["UID"]) for summary, event in events_by_summary(second).items()}

    for row in case["expected"]:
        today = datetime.date.fromisoformat(row["today"])
        found = [o for o in recurring_ical_events.of(first).between(today, today + datetime.timedelta(days=370))
                 if str(o["SUMMARY"]) == row["summary"] and o["DTSTART"].dt >= today]
        days = min(o["DTSTART"].dt for o in found) - today if found else None
        if days is None or days.days != row["days"]:
            failures.append(f'{name}: {row["summary"]!r} on {today}: '
                            f'{"no occurrence" if days is None else days.days} days, day count {row["days"]}')
    return failures


def main():
    with tempfile.TemporaryDirectory() as folder:
        cases = json.loads(subprocess.run([sys.argv[1], folder], check=True, capture_output=True).stdout)
        failures = []
        for name, case in cases.items():
            failures += check_rule(name, case)
            print(f'{name}: {case["events"]} events, {case["skipped"]} skipped, {case["beyondRange"]} beyond range, {len(case["expected"])} days checked')
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
